#pragma once

#include <QFile>

#include "StartedProgram.h"
#include "app/SettingsFile.h"
#include "options/IniFileCodec.h"

// The program started with a settings file of the test's making, and started again.
class IniProgram : public StartedProgram {
  protected:
    // A valid image that differs from the start-up state in everything a load shows.
    static options::IniImage StoredImage() {
        options::IniImage image;
        Options& o = image.options;
        o = DefaultOptions();
        o.FareDataFolder = QStringLiteral("運賃資料");
        o.AutoTicketNumbers = 1;
        o.TicketNumberScheme = 3;
        o.PanelMode = {0, -1};
        o.DigitColors = {0x00102030, 0x00405060, 0x00708090};
        o.InfoDigits.StopOrderOn = 1;
        o.InfoDigits.StopOrderCellPosition = 4;
        o.StopNameColors = {0x00000011, 0x000000EE};
        o.StopNameFontMode = 2;
        o.StopNameBold = 1;
        o.StepSound.ColumnPosition = 7;
        o.TicketDateModeFlags = {0, -1, 0};
        o.TicketFixedDate = QStringLiteral("2026/01/02");
        PersistedState& s = image.state;
        for (CellDigitSetting& cell : s.CellDigitSettings)
            cell = {1, 2, 3};
        s.CellDigitSettings[4] = {0, 3, 1};
        s.BoardPosition = {1500, 3000};
        s.Panel = {1, 700, 2500, 1, 1, {1500, 1500}};
        s.CustomColors[16] = 0x00123456;
        return image;
    }

    static void WriteIniFile(const QByteArray& bytes) {
        QFile file(app::IniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static QByteArray ReadIniFile() {
        QFile file(app::IniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Ends the run without a save and starts the program again in the same folder.
    void Restart() {
        ProgramWindows::destroyAll();
        modal.messages.clear();
        ProgramWindows::board().startUp();
    }
};
