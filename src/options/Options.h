#pragma once

#include <QString>
#include <array>

#include "host/BgrColorType.h"

// Every user option, each field in the kind the settings file stores:
//   check value   16-bit, 0 unchecked, 1 checked (a greyed box may hold 2)
//   flag          16-bit, -1 selected, 0 not; a group keeps one flag per choice, so both
//                 flags of a pair may be 0 or both -1
//   list position 16-bit, 0-based, -1 none
// The named operations below are the tests the program applies to them; consumers use those,
// never the raw fields.
struct Options {
    // One flag per choice of a group of two.
    struct FlagPair {
        qint16 first;
        qint16 second;
        bool operator==(const FlagPair&) const = default;
    };

    // The number of entries of each list the options dialog offers.
    static constexpr int TicketNumberSchemeCount = 12;
    static constexpr int CellCount = 32;  // the board's fare cells: every count of them is this
    static constexpr int ColumnCount = 150;
    static constexpr int StopNameFontModeCount = 5;

    static bool Selected(qint16 flag) { return flag != 0; }
    static bool Checked(qint16 check) { return check == 1; }

    // Fare and announcement data.
    QString FareDataFolder;
    QString AnnounceDataFolder;

    // Panel and ticket numbers.
    qint16 AutoTicketNumbers = 0;
    std::array<BgrColor, 3> TicketNumberColors = {0x00008000, 0x0000C000, 0x00C0FFC0};
    qint16 TicketNumberScheme = 0;
    qint16 TicketNumberZeroPad = 0;
    FlagPair PanelMode = {-1, 0};            // automatic, individual
    std::array<FlagPair, 3> PanelSources = {{// built-in, user; for OFF, ON1, ON2
                                             {-1, 0},
                                             {-1, 0},
                                             {-1, 0}}};
    std::array<QString, 3> PanelFiles;

    // Digit parts and information digits.
    std::array<BgrColor, 3> DigitColors = {0x00808080, 0x00969696, 0x0072D2F8};
    struct InfoDigitsOptions {
        qint16 StopOrderOn = 0;
        qint16 StopOrderCellPosition = 0;
        qint16 StopOrderFromZero = 0;
        qint16 TicketNumberOn = 0;
        qint16 TicketNumberCellPosition = 0;
        qint16 RouteNumberOn = 0;
        qint16 RouteNumberCellPosition = 0;
        qint16 ColumnValueOn = 0;
        qint16 ColumnValueColumnPosition = 0;
        qint16 ColumnValueCellPosition = 0;
        bool operator==(const InfoDigitsOptions&) const = default;
    } InfoDigits;

    // Stop name.
    std::array<BgrColor, 2> StopNameColors = {0x00808080, 0x0000FFFF};
    qint16 StopNameFontMode = -1;
    qint16 StopNameBold = 0;

    // Sounds.
    QString SoundRouteSet;
    QString SoundReset;
    struct StepSoundOptions {
        FlagPair SyncFlags = {0, -1};      // yes, no
        FlagPair ByColumnFlags = {-1, 0};  // no, yes
        QString File;
        qint16 ColumnPosition = 0;
        std::array<QString, 3> Files;
        bool operator==(const StepSoundOptions&) const = default;
    } StepSound;
    struct ChimeSoundOptions {
        FlagPair SyncFlags = {-1, 0};    // yes, no
        FlagPair ByFlagFlags = {-1, 0};  // no, yes
        QString File;
        std::array<QString, 3> Files;
        bool operator==(const ChimeSoundOptions&) const = default;
    } ChimeSound;

    // Ticket preview.
    qint16 UseTicketPreview = 0;
    QString TicketPluginFile;
    std::array<qint16, 3> TicketDateModeFlags = {-1, 0, 0};
    QString TicketFixedDate;

    bool operator==(const Options&) const = default;

    // The tests consumers apply.
    bool AutoTicketNumbersOn() const { return AutoTicketNumbers != 0; }
    bool PanelModeIndividual() const { return Selected(PanelMode.second); }
    bool PanelSourceUser(int state) const { return Selected(PanelSources.at(state).second); }
    bool StopNameBoldOn() const { return Checked(StopNameBold); }

    bool StopOrderOn() const { return Checked(InfoDigits.StopOrderOn); }
    int StopOrderCell() const { return InfoDigits.StopOrderCellPosition + 1; }
    bool StopOrderFromZero() const { return Checked(InfoDigits.StopOrderFromZero); }
    bool TicketNumberOn() const { return Checked(InfoDigits.TicketNumberOn); }
    int TicketNumberCell() const { return InfoDigits.TicketNumberCellPosition + 1; }
    bool RouteNumberOn() const { return Checked(InfoDigits.RouteNumberOn); }
    int RouteNumberCell() const { return InfoDigits.RouteNumberCellPosition + 1; }
    bool ColumnValueOn() const { return Checked(InfoDigits.ColumnValueOn); }
    int ColumnValueColumn() const { return InfoDigits.ColumnValueColumnPosition + 1; }
    int ColumnValueCell() const { return InfoDigits.ColumnValueCellPosition + 1; }

    // Each pair is decided by its first choice alone.
    bool StepSoundSync() const { return Selected(StepSound.SyncFlags.first); }
    bool StepSoundByColumn() const { return !Selected(StepSound.ByColumnFlags.first); }
    int StepSoundColumn() const { return StepSound.ColumnPosition + 1; }
    bool ChimeSoundSync() const { return Selected(ChimeSound.SyncFlags.first); }
    bool ChimeSoundByFlag() const { return !Selected(ChimeSound.ByFlagFlags.first); }

    bool UseTicketPreviewOn() const { return Checked(UseTicketPreview); }
    int TicketDateMode() const {
        if (Selected(TicketDateModeFlags[0]))
            return 0;
        if (Selected(TicketDateModeFlags[1]))
            return 1;
        return 2;
    }
};

// The fixed ticket date starts as the day the options were created, "yyyy/mm/dd".
Options DefaultOptions();

// State kept from one run to the next besides the options.
struct CellDigitSetting {
    qint16 Shift = 0;
    qint16 ZeroMode = 0;
    qint16 FillZero = 0;
    bool operator==(const CellDigitSetting&) const = default;
};

struct WindowPosition {
    qint32 Left = 0;  // twips
    qint32 Top = 0;
    bool operator==(const WindowPosition&) const = default;
};

struct PanelState {
    qint16 EntryMode = 0;
    qint32 ScrollSpeed = 1;
    qint32 ScrollInterval = 0;
    qint16 NightFare = 0;
    qint16 PreviewOpen = 0;
    WindowPosition PanelPosition;
    bool operator==(const PanelState&) const = default;
};

struct PersistedState {
    std::array<CellDigitSetting, Options::CellCount> CellDigitSettings = DefaultCellDigitSettings();
    WindowPosition BoardPosition;
    PanelState Panel;
    std::array<BgrColor, 17> CustomColors{};

    bool operator==(const PersistedState&) const = default;

    // The fare cells' start-up values: cell 32 alone is shifted by one.
    static std::array<CellDigitSetting, Options::CellCount> DefaultCellDigitSettings() {
        std::array<CellDigitSetting, Options::CellCount> cells{};
        cells.back().Shift = 1;
        return cells;
    }
};
