#pragma once

#include <QByteArrayView>
#include <vector>

#include "opendata/FeedText.h"

namespace opendata {

// The ids of one kind of a feed's records (stop_id, trip_id), numbered from 0 as they are
// added, their bytes kept in a `FeedText` of their own. The index is open addressing over the
// numbers: 4 bytes a slot, where a QHash of QByteArray keys holds a node and an allocation for each
// id.
class FeedIds {
  public:
    FeedIds();

    // The number of `id`, or -1 where it was never added.
    int find(QByteArrayView id) const;
    // Keeps `id` and gives it the next number; -1 where it is there already.
    int add(QByteArrayView id);

    QByteArrayView at(int number) const { return m_text.view(m_ids[size_t(number)]); }
    int size() const { return int(m_ids.size()); }

  private:
    // The slot holding `id`'s number, or the empty slot where it would go.
    size_t slotOf(QByteArrayView id) const;
    void grow();

    FeedText m_text;
    std::vector<TextRef> m_ids;
    // Each slot holds an id's number plus one, or 0 where it is empty; never more than half
    // are taken. The hash is salted anew in each process, so ids cannot be chosen to collide.
    std::vector<quint32> m_slots;
    size_t m_seed;
};

}  // namespace opendata
