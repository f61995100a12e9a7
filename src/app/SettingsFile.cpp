#include "app/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "app/ApplyOptions.h"
#include "app/StoredOptions.h"
#include "board/DigitCell.h"
#include "board/FareBoardWindow.h"
#include "control/ControlPanel.h"
#include "drive/OperationGuard.h"
#include "host/Executable.h"
#include "host/Failure.h"
#include "host/Files.h"
#include "host/Modal.h"
#include "host/SettingsFolder.h"
#include "options/IniFileCodec.h"
#include "options/Options.h"
#include "stopname/StopNameDisplay.h"

namespace app {
namespace {

QByteArray readFile(const QString& path) {
    // Nothing of the format lies beyond its longest form, so a larger file is not read whole.
    return host::ReadRegularFile(path, options::LongestFileSize);
}

// A link to the file is followed: its target is replaced and the link stays.
void writeFile(const QString& path, const QByteArray& bytes) {
    host::RequireWritableFile(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw Failure(QFileInfo(path).absoluteDir().exists() ? Failure::PathFileAccess
                                                             : Failure::PathNotFound);
    }
    // The buffer is flushed here: a failure of the last write would not stop the rename.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        throw Failure(Failure::DeviceIo);
    }
    if (!file.commit())
        throw Failure(Failure::DeviceIo);
}

void applyToBoard(const options::IniImage& image, FareBoardWindow& board) {
    for (int i = 1; i <= Options::CellCount; ++i) {
        DigitCell& cell = board.fareCell(i);
        const CellDigitSetting& setting = image.state.CellDigitSettings[i - 1];
        cell.setZeroMode(setting.ZeroMode);
        cell.setShift(setting.Shift);
        cell.setFillZero(setting.FillZero);
        cell.setValue(QStringLiteral(" "));
    }
    SetDigitColors(board, image.options);
    StopNameDisplay& stopName = board.stopNameDisplay();
    stopName.setBackColor(image.options.StopNameColors[0]);
    stopName.setForeColor(image.options.StopNameColors[1]);
}

// The image of the windows as they are now, with the custom colours of the run.
options::IniImage collect(const ProgramParts& parts) {
    options::IniImage image = SettingsImage();
    FareBoardWindow& board = parts.board();
    for (int i = 1; i <= Options::CellCount; ++i) {
        const DigitCell& cell = board.fareCell(i);
        image.state.CellDigitSettings[i - 1] = {cell.Shift(), cell.ZeroMode(), cell.FillZero()};
    }
    image.options = OptionsToStore(parts);
    image.state.Panel = parts.panel().panelState();
    image.state.BoardPosition = board.windowPosition();
    return image;
}

QString failureText(const Failure& failure) {
    return QStringLiteral("エラー Code:%1\r\n内容:%2")
        .arg(QString::number(failure.code()), failure.description());
}

// The settings file and why `caught` (standing for `failure`) refused it.
QString failureDetails(const QString& path, const std::exception& caught, const Failure& failure) {
    const auto* file = dynamic_cast<const host::FileFailure*>(&caught);
    return host::FileFailureDetails(QDir::toNativeSeparators(path),
                                    file ? file->reason() : failure.description());
}

// Whether the start said that the settings cannot be kept: the save at the end, failing the
// same way, then says nothing more.
bool cannotKeepSaid = false;

// Said at start, once, before the operator changes anything: the save at the end would fail,
// and the run's settings be lost.
bool sayWhenSettingsCannotBeKept(const QString& path) {
    try {
        host::RequireWritableFile(path);
        return false;
    } catch (const std::exception& caught) {
        host::showMessage(
            QStringLiteral("設定ファイルに書き込めないため、終了時に設定を保存できません。"), {},
            host::MessageIcon::Warning, host::MessageButtons::Ok,
            failureDetails(path, caught, drive::FailureOf(caught)));
        return true;
    }
}

}  // namespace

QString IniPath() {
    return QDir(host::SettingsFolder()).filePath(host::ExecutableName() + QStringLiteral(".in4"));
}

options::IniImage& SettingsImage() {
    static options::IniImage image;
    return image;
}

void ForgetSettingsImage() {
    SettingsImage() = options::IniImage{};
}

void LoadIni(const ProgramParts& parts) {
    cannotKeepSaid = false;
    const QString path = IniPath();
    // Whether the file was read: a failure before that is the file's and its box names it;
    // the save at the end then says what it finds there.
    bool fileRead = false;
    try {
        const QByteArray bytes = readFile(path);
        fileRead = true;
        // What a short file does not hold stays as the windows show it.
        SettingsImage() = options::DecodeIniImage(bytes, collect(parts));
        FareBoardWindow& board = parts.board();
        applyToBoard(SettingsImage(), board);
        RestoreOptions(parts, SettingsImage().options);
        parts.panel().setPanelState(SettingsImage().state.Panel);
        board.setWindowPosition(SettingsImage().state.BoardPosition);
        ApplyOptions(parts, PanelPictureStep::AlreadyShown);
    } catch (const std::exception& caught) {
        const Failure failure = drive::FailureOf(caught);
        if (failure.code() != Failure::FileNotFound && failure.code() != Failure::BadFileName) {
            host::showMessage(
                failureText(failure) + QStringLiteral("\r\nモジュール:mdlIniIo.LoadIni()"), {},
                host::MessageIcon::None, host::MessageButtons::Ok,
                failureDetails(path, caught, failure));
            if (!fileRead)
                return;
        }
    }
    cannotKeepSaid = sayWhenSettingsCannotBeKept(path);
}

void SaveIni(const ProgramParts& parts) {
    const QString path = IniPath();
    try {
        SettingsImage() = collect(parts);
        writeFile(path, options::EncodeIniImage(SettingsImage()));
    } catch (const std::exception& caught) {
        if (cannotKeepSaid && dynamic_cast<const host::FileFailure*>(&caught))
            return;
        const Failure failure = drive::FailureOf(caught);
        host::showMessage(failureText(failure), {}, host::MessageIcon::None,
                          host::MessageButtons::Ok, failureDetails(path, caught, failure));
    }
}

}  // namespace app
