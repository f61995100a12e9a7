/*
 * Steps a 1-based position through a route's announcement entries. Load sets it to 0, so the first
 * Next reaches entry 1, and a successful move returns the position with the chime to sound.
 */
#include "announce/SpeechTape.h"

void SpeechTape::Load(announce::AnnouncementFile file) {
    m_file = std::move(file);
    m_pos = 0;
}

void SpeechTape::Clear() {
    Load({});
}

const TapeEntry& SpeechTape::Entry(qint32 i) const {
    static const TapeEntry nothing;
    // Lines can outnumber the entries read: with 5 lines and 3 entries, Entry(4) is the empty one,
    // not an index past the vector.
    if (i < 1 || i > TapeCount() || size_t(i) > m_file.entries.size())
        return nothing;
    return m_file.entries[size_t(i - 1)];
}

std::optional<TapeMove> SpeechTape::Next(bool chimeAlways) {
    ++m_pos;
    if (m_pos > TapeCount()) {
        m_pos = TapeCount();
        return std::nullopt;
    }
    return TapeMove{m_pos, chimeAlways ? TapeChime::Always : flagChime(m_pos)};
}

std::optional<TapeMove> SpeechTape::Back() {
    --m_pos;
    if (m_pos < 1) {
        m_pos = 1;
        return std::nullopt;
    }
    return TapeMove{m_pos, flagChime(m_pos)};
}

TapeChime SpeechTape::flagChime(qint32 i) const {
    switch (GetChimeFlag(i)) {
        case 1:
            return TapeChime::Flag1;
        case 2:
            return TapeChime::Flag2;
        case 3:
            return TapeChime::Flag3;
        default:
            return TapeChime::None;
    }
}
