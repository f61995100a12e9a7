#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace opendata {

// Where a text kept from a feed lies in its `FeedText`.
struct TextRef {
    quint32 Start = 0;
    quint32 Size = 0;
    bool empty() const { return Size == 0; }
};

// The texts kept from a feed (ids, names, readings) in one buffer. A feed may hold a million
// rows of a few bytes each: a text of its own (a QByteArray or QString) would cost some
// dozens of bytes for each, where here it costs its bytes and a `TextRef`.
class FeedText {
  public:
    // Keeps `bytes`. More than 4 GiB of texts throws `Failure`.
    TextRef add(QByteArrayView bytes);

    QByteArrayView view(TextRef text) const {
        return QByteArrayView(m_bytes.constData() + text.Start, text.Size);
    }
    // The bytes of `text` without a copy: they last while nothing is added.
    QByteArray bytes(TextRef text) const {
        return QByteArray::fromRawData(m_bytes.constData() + text.Start, text.Size);
    }
    QString text(TextRef text) const { return QString::fromUtf8(view(text)); }

  private:
    QByteArray m_bytes;
};

}  // namespace opendata
