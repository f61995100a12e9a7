/*
 * Opens a zip archive through libzip, from bytes in memory or from an open file, and inflates
 * wanted entries on request. Both constructors end in `chooseEntries`, which maps each wanted file
 * name found to one entry index; `read` looks only in that map, so a name missing there gives
 * nothing. Failures to open or inflate leave as `Failure`. The size limit is applied twice, to the
 * size the archive states and to the bytes that come out.
 */
#include "opendata/FeedArchive.h"

#include <unistd.h>
#include <zip.h>

#include <QFile>

#include "host/Failure.h"

namespace opendata {

namespace {

struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

[[noreturn]] void refuse(const QString& what) {
    throw Failure(Failure::InvalidPropertyValue, what);
}

[[noreturn]] void tooLarge(const QString& name, qsizetype maxFileBytes) {
    throw Failure(Failure::Overflow,
                  QStringLiteral("%1 in the archive inflates to more than %2 bytes")
                      .arg(name, QString::number(maxFileBytes)));
}

// Copies the reason before `zip_error_fini`, which releases the text `zip_error_strerror`
// returned.
[[noreturn]] void notAnArchive(zip_error_t& error) {
    const QString reason = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    refuse(QStringLiteral("not a zip archive (%1)").arg(reason));
}

}  // namespace

FeedArchive::FeedArchive(const QByteArray& zip, qsizetype maxFileBytes)
    : m_zip(zip), m_maxFileBytes(maxFileBytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip neither copies nor frees it, so `m_zip` must
    // keep these bytes unchanged while `m_archive` is open.
    zip_source_t* source =
        zip_source_buffer_create(m_zip.constData(), zip_uint64_t(m_zip.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        refuse(QStringLiteral("the archive cannot be opened"));
    }
    m_archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!m_archive) {
        // A failed open leaves the source with the caller; a successful one hands it to the
        // archive.
        zip_source_free(source);
        notAnArchive(error);
    }
    zip_error_fini(&error);
    chooseEntries();
}

FeedArchive::FeedArchive(zip* archive, qsizetype maxFileBytes)
    : m_archive(archive), m_maxFileBytes(maxFileBytes) {
    chooseEntries();
}

std::unique_ptr<FeedArchive> FeedArchive::OpenFile(const QFile& file, qsizetype maxFileBytes) {
    // The archive takes a descriptor of its own, so the one already checked is read, never
    // what the path names by then.
    const int descriptor = ::dup(file.handle());
    if (descriptor < 0)
        refuse(QStringLiteral("the archive cannot be opened"));
    int code = 0;
    // On success the archive owns the descriptor; only on failure must it be closed here.
    zip_t* archive = zip_fdopen(descriptor, ZIP_RDONLY, &code);
    if (!archive) {
        ::close(descriptor);
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        notAnArchive(error);
    }
    return std::unique_ptr<FeedArchive>(new FeedArchive(archive, maxFileBytes));
}

FeedArchive::~FeedArchive() {
    // Closes the archive without writing anything back, and frees the source it reads from.
    zip_discard(m_archive);
}

void FeedArchive::chooseEntries() {
    std::map<QString, qsizetype> depths;
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(m_archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!raw)
            continue;
        const QString path = QString::fromUtf8(raw);
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        if (!FeedFileNames().contains(name))
            continue;
        const qsizetype depth = path.count(QLatin1Char('/'));
        const auto found = depths.find(name);
        // Strictly smaller, so at equal depth the earlier entry stays: `a/stops.txt` (depth 1) is
        // kept over a later `b/stops.txt`, while a later `stops.txt` (depth 0) replaces it.
        if (found == depths.end() || depth < found->second) {
            depths[name] = depth;
            m_entries[name] = quint64(i);
        }
    }
}

std::optional<QByteArray> FeedArchive::read(const QString& name) const {
    const auto found = m_entries.find(name);
    if (found == m_entries.end())
        return std::nullopt;
    const zip_uint64_t index = found->second;
    zip_stat_t stat;
    zip_stat_init(&stat);
    const bool sized =
        zip_stat_index(m_archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE);
    if (sized && stat.size > zip_uint64_t(m_maxFileBytes))
        tooLarge(name, m_maxFileBytes);
    const std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(m_archive, index, 0));
    if (!entry)
        refuse(QStringLiteral("%1 in the archive cannot be read: %2")
                   .arg(name, QString::fromUtf8(zip_strerror(m_archive))));
    // The stored size may lie: read in pieces and stop once past the limit. Room for the size
    // it gives is made at once, as growing the bytes piece by piece would copy them.
    QByteArray bytes;
    // The check above bounds this: a stated size over the limit is never reserved.
    if (sized)
        bytes.reserve(qsizetype(stat.size));
    char piece[64 * 1024];
    for (;;) {
        const zip_int64_t read = zip_fread(entry.get(), piece, sizeof piece);
        if (read < 0)
            refuse(QStringLiteral("%1 in the archive cannot be inflated: %2")
                       .arg(name, QString::fromUtf8(zip_file_strerror(entry.get()))));
        if (read == 0)
            return bytes;
        // Tested before appending, so `bytes` never passes the limit but may reach it: with a
        // limit of 100000, pieces of 65536 and 34464 bytes pass, and one byte more is refused.
        if (bytes.size() + read > m_maxFileBytes)
            tooLarge(name, m_maxFileBytes);
        bytes.append(piece, qsizetype(read));
    }
}

FeedFiles ReadFeedArchive(const QByteArray& zip, qsizetype maxFileBytes) {
    const FeedArchive archive(zip, maxFileBytes);
    FeedFiles files;
    for (const QString& name : FeedFileNames()) {
        if (std::optional<QByteArray> bytes = archive.read(name))
            files[name] = std::move(*bytes);
    }
    return files;
}

}  // namespace opendata
