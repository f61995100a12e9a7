/*
 * Numbers ids through a hash table with linear probing. `find` and `add` share `slotOf`, which
 * relies on a power-of-two table that always has an empty slot; `grow` keeps both true by
 * doubling.
 */
#include "opendata/FeedIds.h"

#include <QHashFunctions>

namespace opendata {

FeedIds::FeedIds() : m_slots(16, 0), m_seed(size_t(QHashSeed::globalSeed())) {}

size_t FeedIds::slotOf(QByteArrayView id) const {
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = qHash(id, m_seed) & mask;; slot = (slot + 1) & mask) {
        const quint32 taken = m_slots[slot];
        if (taken == 0 || m_text.view(m_ids[taken - 1]) == id)
            return slot;
    }
}

int FeedIds::find(QByteArrayView id) const {
    const quint32 taken = m_slots[slotOf(id)];
    return int(taken) - 1;
}

int FeedIds::add(QByteArrayView id) {
    size_t slot = slotOf(id);
    if (m_slots[slot] != 0)
        return -1;
    m_ids.push_back(m_text.add(id));
    // The ninth id in 16 slots makes 18 > 16, so the table grows to 32. The slot found before is
    // then stale and is looked up again.
    if (2 * m_ids.size() > m_slots.size()) {
        grow();
        slot = slotOf(m_text.view(m_ids.back()));
    }
    m_slots[slot] = quint32(m_ids.size());
    return int(m_ids.size()) - 1;
}

void FeedIds::grow() {
    std::vector<quint32> grown(2 * m_slots.size(), 0);
    const size_t mask = grown.size() - 1;
    // The ids are distinct already, so the first empty slot will do, without comparing.
    for (const quint32 taken : m_slots) {
        if (taken == 0)
            continue;
        size_t slot = qHash(m_text.view(m_ids[taken - 1]), m_seed) & mask;
        while (grown[slot] != 0)
            slot = (slot + 1) & mask;
        grown[slot] = taken;
    }
    m_slots = std::move(grown);
}

}  // namespace opendata
