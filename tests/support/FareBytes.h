#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <initializer_list>

#include "host/ShiftJis.h"

// Builds .hy3 images field by field, also ones that no writer would make (a wrong count,
// a lying name length, a cut-off end).
class FareBytes {
  public:
    FareBytes& count(qint16 n) { return int16(static_cast<quint16>(n)); }

    FareBytes& int16(quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        m_bytes.append(bytes, 2);
        return *this;
    }

    FareBytes& raw(const QByteArray& bytes) {
        m_bytes.append(bytes);
        return *this;
    }

    // A record with name bytes `name`: its length, the name, the ticket number and 150
    // columns, the given ones first and zeros after them.
    FareBytes& record(const QByteArray& name, qint16 ticket,
                      std::initializer_list<qint16> columns = {}) {
        int16(static_cast<quint16>(name.size()));
        return fields(name, ticket, columns);
    }

    // A record named in Shift_JIS.
    FareBytes& record(const QString& name, qint16 ticket,
                      std::initializer_list<qint16> columns = {}) {
        return record(ShiftJis::encode(name), ticket, columns);
    }

    // The part of a record after its length field.
    FareBytes& fields(const QByteArray& name, qint16 ticket,
                      std::initializer_list<qint16> columns = {}) {
        raw(name);
        int16(static_cast<quint16>(ticket));
        int written = 0;
        for (qint16 value : columns) {
            int16(static_cast<quint16>(value));
            ++written;
        }
        for (; written < 150; ++written)
            int16(0);
        return *this;
    }

    QByteArray bytes() const { return m_bytes; }

    // A route of `n` stops: stop k is named "停留所k", has ticket number k and column c
    // holds 10 * k + c for the first three columns.
    static QByteArray route(int n) {
        FareBytes file;
        file.count(static_cast<qint16>(n));
        for (int k = 1; k <= n; ++k) {
            const auto base = static_cast<qint16>(10 * k);
            file.record(QStringLiteral("停留所%1").arg(k), static_cast<qint16>(k),
                        {static_cast<qint16>(base + 1), static_cast<qint16>(base + 2),
                         static_cast<qint16>(base + 3)});
        }
        return file.bytes();
    }

  private:
    QByteArray m_bytes;
};
