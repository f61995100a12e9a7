#pragma once

#include <QString>
#include <exception>

// The one failure type of the program: a numeric code and a Japanese description. It is
// raised where an operation fails and caught at the top of the operation that reports it.
class Failure : public std::exception {
  public:
    enum Code {
        Overflow = 6,
        IndexOutOfRange = 9,
        BadFileName = 52,
        FileNotFound = 53,
        DeviceIo = 57,
        InputPastEnd = 62,
        DeviceUnavailable = 68,
        PathFileAccess = 75,
        PathNotFound = 76,
        InvalidPropertyValue = 380,
        InvalidPicture = 481,
    };

    explicit Failure(int code);
    Failure(int code, QString description);

    int code() const { return m_code; }
    const QString& description() const { return m_description; }
    const char* what() const noexcept override { return m_utf8.constData(); }

    // The standard description of a known code; a generic text for any other.
    static QString describe(int code);

  private:
    int m_code;
    QString m_description;
    QByteArray m_utf8;
};
