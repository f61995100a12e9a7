#include "app/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "app/ApplyOptions.h"
#include "app/StoredOptions.h"
#include "board/BoardLayout.h"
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
#include "stopname/StopNameDisplay.h"

namespace app {
namespace {

QByteArray readFile(const QString& path) {
    // Nothing of the format lies beyond its longest form, so a larger file is not read whole.
    return host::ReadRegularFile(path, options::LongestFileSize);
}

// A link to the file is followed: its target is replaced and the link stays.
void writeFile(const QString& path, const QByteArray& bytes) {
    host::RequireRegularFileOrNothing(path);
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
    for (int i = 1; i <= BoardLayout::CellCount; ++i) {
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
    for (int i = 1; i <= BoardLayout::CellCount; ++i) {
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
    try {
        // What a short file does not hold stays as the windows show it.
        SettingsImage() = options::DecodeIniImage(readFile(IniPath()), collect(parts));
        FareBoardWindow& board = parts.board();
        applyToBoard(SettingsImage(), board);
        RestoreOptions(parts, SettingsImage().options);
        parts.panel().setPanelState(SettingsImage().state.Panel);
        board.setWindowPosition(SettingsImage().state.BoardPosition);
        ApplyOptions(parts, PanelPictureStep::AlreadyShown);
    } catch (const std::exception& caught) {
        const Failure failure = drive::FailureOf(caught);
        if (failure.code() == Failure::FileNotFound || failure.code() == Failure::BadFileName)
            return;
        host::showMessage(failureText(failure) +
                          QStringLiteral("\r\nモジュール:mdlIniIo.LoadIni()"));
    }
}

void SaveIni(const ProgramParts& parts) {
    try {
        SettingsImage() = collect(parts);
        writeFile(IniPath(), options::EncodeIniImage(SettingsImage()));
    } catch (const std::exception& caught) {
        host::showMessage(failureText(drive::FailureOf(caught)));
    }
}

}  // namespace app
