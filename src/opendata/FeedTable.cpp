/*
 * Reads a comma-separated feed file into rows that hold only the columns asked for. The
 * constructor loads the file and parses its first row alone; column() then gives each column asked
 * for a position, and read() parses the same bytes again from the start, passing over the header
 * and handing one reused FeedRow to the callback. Columns must therefore be asked for before
 * read(), which sizes the row by their count. Faults leave as Failure, those of a row carrying the
 * file's name and its line.
 */
#include "opendata/FeedTable.h"

#include <exception>

#include "host/CsvReader.h"
#include "host/Failure.h"
#include "opendata/LegRuleFiles.h"

namespace opendata {

namespace {

// The columns the feed format (GTFS with the GTFS-JP additions) defines for each file the
// import reads: a file of more cannot be a feed, and is not read on.
int definedColumns(const QString& name) {
    static const QHash<QString, int> counts = {
        {QStringLiteral("stops.txt"), 15},          {QStringLiteral("routes.txt"), 14},
        {QStringLiteral("trips.txt"), 14},          {QStringLiteral("stop_times.txt"), 18},
        {QStringLiteral("fare_attributes.txt"), 7}, {QStringLiteral("fare_rules.txt"), 5},
        {QStringLiteral("translations.txt"), 7},    {QStringLiteral("calendar.txt"), 10},
        {QStringLiteral("calendar_dates.txt"), 3},
    };
    // A file not in the list takes its count from LegRuleFileColumns.
    return counts.value(name, LegRuleFileColumns(name));
}

[[noreturn]] void refuse(const QString& name, int line, const QString& what) {
    throw Failure(Failure::InvalidPropertyValue,
                  QStringLiteral("%1 line %2: %3").arg(name, QString::number(line), what));
}

// The longest field kept: no field of a real feed comes near it, and a longer one would only be
// copied to be refused later.
constexpr qsizetype MaxFieldBytes = 1024 * 1024;

// The first row's fields, no more of them than `limit`: reading stops at the first past it.
class HeaderReader : public Csv::RowReader {
  public:
    explicit HeaderReader(int limit) : m_limit(limit) {}

    bool field(int column, QByteArrayView bytes) override {
        // Columns count from 0, so with a limit of 3 the fields 0 to 2 are kept and field 3 ends
        // the reading.
        if (column >= m_limit) {
            m_tooMany = true;
            return false;
        }
        names.push_back(bytes.toByteArray().trimmed());
        return true;
    }
    // False ends the parse after the first row, so a large file is not gone through just for its
    // header.
    bool endRow(int, int) override { return false; }
    bool tooMany() const { return m_tooMany; }

    std::vector<QByteArray> names;

  private:
    int m_limit;
    bool m_tooMany = false;
};

}  // namespace

QByteArrayView FeedRow::field(int column) const {
    if (column < 0)
        return {};
    const auto [start, length] = m_fields[size_t(column)];
    return QByteArrayView(m_text.data() + start, qsizetype(length));
}

QByteArray FeedRow::transient(int column) const {
    const QByteArrayView bytes = field(column);
    return QByteArray::fromRawData(bytes.data(), bytes.size());
}

FeedTable::FeedTable(const FeedSource& source, const QString& name, bool required) : m_name(name) {
    std::optional<QByteArray> file = source.read(name);
    if (!file) {
        if (required)
            throw Failure(Failure::FileNotFound, QStringLiteral("the feed has no %1").arg(name));
        return;
    }
    m_file = std::move(*file);
    // The view past the three bytes of the mark points into m_file's buffer, which is why m_file
    // is kept beside it. With the mark left in, the first column's name would not match.
    m_bytes = m_file.startsWith("\xEF\xBB\xBF")
                  ? QByteArray::fromRawData(m_file.constData() + 3, m_file.size() - 3)
                  : m_file;
    // Some feeds ship the optional files they do not fill as files of no bytes.
    if (!required && QByteArrayView(m_bytes).trimmed().isEmpty()) {
        m_emptyFile = true;
        return;
    }
    m_present = true;

    const int limit = definedColumns(name);
    HeaderReader header(limit);
    const Csv::Status status = Csv::Read(m_bytes, header);
    if (!status.ok())
        refuse(name, status.errorLine, status.error);
    if (header.tooMany())
        refuse(name, status.rowLine,
               QStringLiteral("more than the %1 columns a feed's %2 has")
                   .arg(QString::number(limit), name));
    m_columnCount = int(header.names.size());
    // If the header names a column twice, the later one replaces the earlier.
    for (int i = 0; i < m_columnCount; ++i)
        m_header.insert(header.names[size_t(i)], i);
    m_wanted.assign(size_t(m_columnCount), -1);
}

FeedTable::FeedTable(const FeedSource& source, const QString& name, bool required,
                     qsizetype& rowsLeft)
    : FeedTable(source, name, required) {
    // The caller's counter is kept by address and must outlive the table's read(). Tables given
    // the same counter draw on one allowance.
    m_rowsLeft = &rowsLeft;
}

int FeedTable::column(const char* name, bool required) {
    const int position = m_header.value(QByteArray(name), -1);
    if (position < 0) {
        if (required)
            throw Failure(
                Failure::InvalidPropertyValue,
                QStringLiteral("%1 has no column %2").arg(m_name, QString::fromUtf8(name)));
        return -1;
    }
    // Positions are handed out in the order of asking: with the header a,b,c, asking for c and
    // then a gives 0 and 1 and leaves m_wanted as 1, -1, 0. Asking again for a column gives the
    // position it already has.
    int& wanted = m_wanted[size_t(position)];
    if (wanted < 0)
        wanted = m_wantedCount++;
    return wanted;
}

void FeedTable::read(const std::function<void(const FeedRow&)>& onRow) {
    if (!m_present)
        return;
    // libcsv calls back through C: what the row's reader throws waits until it has returned.
    class RowFeeder : public Csv::RowReader {
      public:
        RowFeeder(const FeedTable& table, const std::function<void(const FeedRow&)>& onRow)
            : m_table(table), m_onRow(onRow) {
            m_row.m_fields.assign(size_t(table.m_wantedCount), {0, 0});
        }

        bool field(int column, QByteArrayView bytes) override {
            if (m_header)
                return true;
            // A field past the header's last has no entry in m_wanted. It is dropped here, and
            // endRow() refuses the row by its field count.
            if (column >= m_table.m_columnCount)
                return true;
            const int wanted = m_table.m_wanted[size_t(column)];
            if (wanted >= 0 && bytes.size() > MaxFieldBytes) {
                m_fieldTooLong = true;
                return false;
            }
            if (wanted >= 0) {
                // The start is taken before the append, as an offset because m_text may move as it
                // grows. Wanted fields "A1" and "08:00:00" are noted as 0, 2 and 2, 8.
                m_row.m_fields[size_t(wanted)] = {m_row.m_text.size(), size_t(bytes.size())};
                m_row.m_text.append(bytes.data(), size_t(bytes.size()));
            }
            return true;
        }
        bool endRow(int line, int fieldCount) override {
            if (m_header) {
                m_header = false;
                return true;
            }
            m_row.m_line = line;
            try {
                // A row of other length than the header cannot say which field is which
                // column.
                if (fieldCount != m_table.m_columnCount)
                    refuse(m_table.m_name, line,
                           QStringLiteral("%1 fields where the header names %2")
                               .arg(fieldCount)
                               .arg(m_table.m_columnCount));
                // The count is taken down even by the row that is refused: from 2, two rows see 2
                // and 1 and pass, the third sees 0 and fails. Without a counter the rows have no
                // limit here.
                if (m_table.m_rowsLeft && (*m_table.m_rowsLeft)-- <= 0)
                    refuse(m_table.m_name, line,
                           QStringLiteral("more than %1 rows in the feed's files besides "
                                          "stop_times.txt")
                               .arg(MaxFeedRows));
                m_onRow(m_row);
            } catch (...) {
                thrown = std::current_exception();
                return false;
            }
            m_row.m_text.clear();
            std::fill(m_row.m_fields.begin(), m_row.m_fields.end(), std::pair<size_t, size_t>{});
            return true;
        }

        bool fieldTooLong() const { return m_fieldTooLong; }

        std::exception_ptr thrown;

      private:
        const FeedTable& m_table;
        const std::function<void(const FeedRow&)>& m_onRow;
        FeedRow m_row;
        bool m_header = true;
        bool m_fieldTooLong = false;
    };
    RowFeeder feeder(*this, onRow);
    const Csv::Status status = Csv::Read(m_bytes, feeder);
    // What the feeder noted itself comes before the parser's status, since the feeder also ends
    // the parse by returning false and its own reason is the exact one.
    if (feeder.fieldTooLong())
        refuse(m_name, status.rowLine,
               QStringLiteral("a field of more than %1 bytes").arg(MaxFieldBytes));
    if (feeder.thrown)
        std::rethrow_exception(feeder.thrown);
    if (!status.ok())
        refuse(m_name, status.errorLine, status.error);
}

void FeedTable::fail(const FeedRow& row, const QString& what) const {
    refuse(m_name, row.line(), what);
}

}  // namespace opendata
