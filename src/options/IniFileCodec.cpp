/*
 * Converts the settings image to and from its bytes. Writer and Reader offer the same method
 * names, one taking values and the other references, so the single template walk defines the
 * layout for saving and loading alike. Both keep a running position, the end of the bytes written
 * or the next byte to read, which makes the order of calls in walk the file format itself.
 */
#include "options/IniFileCodec.h"

#include <QtEndian>
#include <limits>

#include "host/Failure.h"
#include "host/ShiftJis.h"

namespace options {
namespace {

constexpr qint16 StoredCellCount = 32;
static_assert(StoredCellCount == Options::CellCount, "the file holds one record per fare cell");

class Writer {
  public:
    void int16(qint16 value) { put(value); }
    void int32(qint32 value) { put(value); }
    void text(const QString& text) {
        // The limit applies to the encoded bytes, not to the characters of the string, and is
        // tested before the count is written.
        const QByteArray bytes = ShiftJis::encode(text);
        if (bytes.size() > std::numeric_limits<quint16>::max())
            throw Failure(Failure::Overflow);
        put(static_cast<quint16>(bytes.size()));
        m_bytes.append(bytes);
    }
    void cellCount() { put(StoredCellCount); }

    const QByteArray& bytes() const { return m_bytes; }

  private:
    template <typename T>
    void put(T value) {
        // Converted explicitly, so the file is little-endian whatever the byte order of the
        // machine.
        char bytes[sizeof(T)];
        qToLittleEndian(value, bytes);
        m_bytes.append(bytes, sizeof(T));
    }

    QByteArray m_bytes;
};

// A field that the bytes do not wholly hold keeps the value it has.
class Reader {
  public:
    explicit Reader(const QByteArray& bytes) : m_bytes(bytes) {}

    void int16(qint16& value) { take(value); }
    void int32(qint32& value) { take(value); }
    void text(QString& text) {
        quint16 count = 0;
        if (!take(count))
            return;
        // A count larger than what is left drops the whole text, not just its tail, and ends the
        // reading, so this field and all later ones keep their values. A count of 0 is different:
        // it replaces the text with an empty one.
        if (m_bytes.size() - m_position < count) {
            m_position = m_bytes.size();
            return;
        }
        text = ShiftJis::decode(m_bytes.mid(m_position, count));
        m_position += count;
    }
    // Whatever it says, 32 cell records follow.
    void cellCount() {
        qint16 ignored = 0;
        take(ignored);
    }

  private:
    template <typename T>
    bool take(T& value) {
        if (m_bytes.size() - m_position < qsizetype(sizeof(T))) {
            // Moving to the end makes every later field fail too. With 3 bytes left, a 4-byte
            // field fails; without this step the next 2-byte field would take its value from the
            // remains of that one.
            m_position = m_bytes.size();
            return false;
        }
        value = qFromLittleEndian<T>(m_bytes.constData() + m_position);
        m_position += sizeof(T);
        return true;
    }

    // A reference, not a copy: the array must outlive the reader, as it does in DecodeIniImage.
    const QByteArray& m_bytes;
    qsizetype m_position = 0;
};

// The one sequence that both directions walk; `Image` is const when writing.
template <typename Io, typename Image>
void walk(Io& io, Image& image) {
    // Adding, removing or moving a call below shifts every later field, and files already written
    // then read back wrong. With empty texts the walk covers 136 16-bit values, 31 32-bit values
    // and 17 text counts: 272 + 124 + 34 = 430 bytes, which EmptyTextsFileSize has to match.
    auto& o = image.options;
    auto& s = image.state;

    io.text(o.FareDataFolder);
    io.text(o.AnnounceDataFolder);

    io.int16(o.AutoTicketNumbers);
    for (auto& color : o.TicketNumberColors)
        io.int32(color);
    io.int16(o.TicketNumberScheme);
    io.int16(o.TicketNumberZeroPad);
    io.int16(o.PanelMode.first);
    io.int16(o.PanelMode.second);
    for (auto& source : o.PanelSources) {
        io.int16(source.first);
        io.int16(source.second);
    }
    for (auto& file : o.PanelFiles)
        io.text(file);

    for (auto& color : o.DigitColors)
        io.int32(color);
    auto& info = o.InfoDigits;
    io.int16(info.StopOrderOn);
    io.int16(info.StopOrderCellPosition);
    io.int16(info.StopOrderFromZero);
    io.int16(info.TicketNumberOn);
    io.int16(info.TicketNumberCellPosition);
    io.int16(info.RouteNumberOn);
    io.int16(info.RouteNumberCellPosition);
    io.int16(info.ColumnValueOn);
    io.int16(info.ColumnValueColumnPosition);
    io.int16(info.ColumnValueCellPosition);

    io.int32(o.StopNameColors[0]);
    io.int32(o.StopNameColors[1]);
    io.int16(o.StopNameFontMode);
    io.int16(o.StopNameBold);

    io.text(o.SoundRouteSet);
    io.text(o.SoundReset);
    // The ByColumnFlags pair comes before SyncFlags in the file, the reverse of their declaration
    // in Options; the chime's pairs below are swapped likewise.
    io.int16(o.StepSound.ByColumnFlags.first);
    io.int16(o.StepSound.ByColumnFlags.second);
    io.int16(o.StepSound.SyncFlags.first);
    io.int16(o.StepSound.SyncFlags.second);
    io.text(o.StepSound.File);
    io.int16(o.StepSound.ColumnPosition);
    for (auto& file : o.StepSound.Files)
        io.text(file);
    io.int16(o.ChimeSound.ByFlagFlags.first);
    io.int16(o.ChimeSound.ByFlagFlags.second);
    io.int16(o.ChimeSound.SyncFlags.first);
    io.int16(o.ChimeSound.SyncFlags.second);
    io.text(o.ChimeSound.File);
    for (auto& file : o.ChimeSound.Files)
        io.text(file);

    io.int16(o.UseTicketPreview);
    io.text(o.TicketPluginFile);
    for (auto& flag : o.TicketDateModeFlags)
        io.int16(flag);
    io.text(o.TicketFixedDate);

    io.int16(s.Panel.EntryMode);
    io.int32(s.Panel.ScrollSpeed);
    io.int32(s.Panel.ScrollInterval);
    io.int16(s.Panel.NightFare);
    io.int16(s.Panel.PreviewOpen);
    io.int32(s.Panel.PanelPosition.Left);
    io.int32(s.Panel.PanelPosition.Top);

    io.int32(s.BoardPosition.Left);
    io.int32(s.BoardPosition.Top);

    for (auto& color : s.CustomColors)
        io.int32(color);

    io.cellCount();

    // Stored last, though declared first in PersistedState, so a file cut short loses these
    // records first.
    for (auto& cell : s.CellDigitSettings) {
        io.int16(cell.Shift);
        io.int16(cell.ZeroMode);
        io.int16(cell.FillZero);
    }
}

}  // namespace

QByteArray EncodeIniImage(const IniImage& image) {
    Writer writer;
    walk(writer, image);
    return writer.bytes();
}

IniImage DecodeIniImage(const QByteArray& bytes, IniImage base) {
    IniImage image = std::move(base);
    Reader reader(bytes);
    walk(reader, image);
    return image;
}

}  // namespace options
