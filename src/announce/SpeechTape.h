#pragma once

#include <optional>

#include "announce/AnnouncementFileReader.h"

// The chime sounded before an entry is spoken.
enum class TapeChime {
    None,
    // The one file the chime options play before every entry of tape next.
    Always,
    // Chime file 1, 2 or 3, chosen by the entry's chime flag.
    Flag1,
    Flag2,
    Flag3,
};

// Where a move of the tape arrived, and what sounds before the entry there is spoken.
struct TapeMove {
    qint32 pos = 0;
    TapeChime chime = TapeChime::None;

    bool operator==(const TapeMove&) const = default;
};

// The speech tape of one route: the entries of its announcement file and the entry last
// stepped to (0 right after a load, before anything is spoken).
class SpeechTape {
  public:
    void Load(announce::AnnouncementFile file);
    void Clear();

    qint32 TapeCount() const { return m_file.lineCount; }
    qint32 TapePos() const { return m_pos; }
    const std::vector<TapeEntry>& TapeEntries() const { return m_file.entries; }
    // Entry `i` of 1 .. TapeCount; an empty entry for any other `i` and for the lines past
    // the last entry read.
    const TapeEntry& Entry(qint32 i) const;
    qint16 GetStepFlag(qint32 i) const { return Entry(i).StepFlag; }
    qint16 GetChimeFlag(qint32 i) const { return Entry(i).ChimeFlag; }

    // One entry on, to be spoken after the chime: the one file when `chimeAlways`, else the
    // entry's flag. Nothing at the end of the tape, which stays on its last entry.
    std::optional<TapeMove> Next(bool chimeAlways);
    // One entry back, to be spoken after the chime of the entry's flag. Nothing at the start,
    // which stays on entry 1.
    std::optional<TapeMove> Back();

  private:
    TapeChime flagChime(qint32 i) const;

    announce::AnnouncementFile m_file;
    qint32 m_pos = 0;
};
