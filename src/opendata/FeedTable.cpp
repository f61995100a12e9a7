#include "opendata/FeedTable.h"

#include "host/Failure.h"

namespace OpenData {

FeedTable FeedTable::Read(const FeedFiles& files, const QString& name, bool required) {
    FeedTable table;
    table.m_name = name;
    const auto found = files.find(name);
    if (found == files.end()) {
        if (required)
            throw Failure(Failure::FileNotFound, QStringLiteral("the feed has no %1").arg(name));
        return table;
    }
    QByteArray bytes = found->second;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    Csv::Table parsed = Csv::Parse(bytes);
    if (!parsed.ok())
        throw Failure(
            Failure::InvalidPropertyValue,
            QStringLiteral("%1 line %2: %3").arg(name).arg(parsed.errorLine).arg(parsed.error));
    table.m_present = true;
    if (parsed.rows.empty())
        return table;
    const QList<QByteArray>& header = parsed.rows.front().fields;
    for (int i = 0; i < header.size(); ++i)
        table.m_columns.insert(header[i].trimmed(), i);
    // A row of other length than the header cannot say which field is which column.
    for (const Csv::Row& row : parsed.rows) {
        if (row.fields.size() != header.size())
            throw Failure(Failure::InvalidPropertyValue,
                          QStringLiteral("%1 line %2: %3 fields where the header names %4")
                              .arg(name)
                              .arg(row.line)
                              .arg(row.fields.size())
                              .arg(header.size()));
    }
    parsed.rows.erase(parsed.rows.begin());
    table.m_rows = std::move(parsed.rows);
    return table;
}

int FeedTable::column(const char* name, bool required) const {
    const int position = m_columns.value(QByteArray(name), -1);
    if (position < 0 && required)
        throw Failure(Failure::InvalidPropertyValue,
                      QStringLiteral("%1 has no column %2").arg(m_name, QString::fromUtf8(name)));
    return position;
}

QByteArray FeedTable::bytes(qsizetype row, int column) const {
    const QList<QByteArray>& fields = m_rows[size_t(row)].fields;
    return column >= 0 && column < fields.size() ? fields[column] : QByteArray();
}

void FeedTable::fail(qsizetype row, const QString& what) const {
    throw Failure(
        Failure::InvalidPropertyValue,
        QStringLiteral("%1 line %2: %3").arg(m_name).arg(m_rows[size_t(row)].line).arg(what));
}

}  // namespace OpenData
