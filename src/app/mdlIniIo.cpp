#include "app/mdlIniIo.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "app/OptionInfo.h"
#include "app/SetProp.h"
#include "board/BoardLayout.h"
#include "board/Form1.h"
#include "board/H_Degit.h"
#include "control/frmCtl.h"
#include "drive/OperationGuard.h"
#include "host/Executable.h"
#include "host/Failure.h"
#include "host/Files.h"
#include "host/Modal.h"
#include "host/SettingsFolder.h"
#include "options/IniFileCodec.h"
#include "stopname/ChimeiCtl_A.h"

namespace mdlIniIo {
namespace {

QByteArray readFile(const QString& path) {
    // Nothing of the format lies beyond its longest form, so a larger file is not read whole.
    return ApiLib::ReadRegularFile(path, LongestFileSize);
}

// A link to the file is followed: its target is replaced and the link stays.
void writeFile(const QString& path, const QByteArray& bytes) {
    ApiLib::RequireRegularFileOrNothing(path);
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

void applyToBoard(const IniImage& image, Form1& board) {
    for (int i = 1; i <= BoardLayout::CellCount; ++i) {
        H_Degit& cell = board.Degit(i);
        const CellDigitSetting& setting = image.state.CellDigitSettings[i - 1];
        cell.setZeroMode(setting.ZeroMode);
        cell.setShift(setting.Shift);
        cell.setFillZero(setting.FillZero);
        cell.setValue(QStringLiteral(" "));
    }
    SetDigitColors(board, image.options);
    ChimeiCtl_A& stopName = board.ChimeiCtl();
    stopName.setBackColor(image.options.StopNameColors[0]);
    stopName.setForeColor(image.options.StopNameColors[1]);
}

// The image of the windows as they are now, with the custom colours of the run.
IniImage collect(const ProgramParts& parts) {
    IniImage image = Image();
    Form1& board = parts.board();
    for (int i = 1; i <= BoardLayout::CellCount; ++i) {
        const H_Degit& cell = board.Degit(i);
        image.state.CellDigitSettings[i - 1] = {cell.Shift(), cell.ZeroMode(), cell.FillZero()};
    }
    image.options = GetOptionInfo(parts);
    image.state.Panel = parts.panel().GetCtrlDataInfo();
    image.state.BoardPosition = board.GetFormInfo();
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

IniImage& Image() {
    static IniImage image;
    return image;
}

void ForgetImage() {
    Image() = IniImage{};
}

void LoadIni(const ProgramParts& parts) {
    try {
        // What a short file does not hold stays as the windows show it.
        Image() = DecodeIniImage(readFile(IniPath()), collect(parts));
        Form1& board = parts.board();
        applyToBoard(Image(), board);
        SetOptionInfo(parts, Image().options);
        parts.panel().SetCtrlDataInfo(Image().state.Panel);
        board.SetFormInfo(Image().state.BoardPosition);
        SetProp(parts, PanelPictureStep::AlreadyShown);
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
        Image() = collect(parts);
        writeFile(IniPath(), EncodeIniImage(Image()));
    } catch (const std::exception& caught) {
        host::showMessage(failureText(drive::FailureOf(caught)));
    }
}

}  // namespace mdlIniIo
