#include "opendata/FeedArchive.h"

#include <zip.h>

#include <memory>

#include "host/Failure.h"

namespace OpenData {

namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

[[noreturn]] void refuse(const QString& what) {
    throw Failure(Failure::InvalidPropertyValue, what);
}

[[noreturn]] void tooLarge(const QString& name, qsizetype maxFileBytes) {
    throw Failure(Failure::Overflow,
                  QStringLiteral("%1 in the archive inflates to more than %2 bytes")
                      .arg(name)
                      .arg(maxFileBytes));
}

QByteArray inflate(zip_t* archive, zip_uint64_t index, const QString& name,
                   qsizetype maxFileBytes) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
        stat.size > zip_uint64_t(maxFileBytes))
        tooLarge(name, maxFileBytes);
    const std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry)
        refuse(QStringLiteral("%1 in the archive cannot be read: %2")
                   .arg(name, QString::fromUtf8(zip_strerror(archive))));
    // The stored size may lie: read in pieces and stop once past the limit.
    QByteArray bytes;
    char piece[64 * 1024];
    for (;;) {
        const zip_int64_t read = zip_fread(entry.get(), piece, sizeof piece);
        if (read < 0)
            refuse(QStringLiteral("%1 in the archive cannot be inflated: %2")
                       .arg(name, QString::fromUtf8(zip_file_strerror(entry.get()))));
        if (read == 0)
            return bytes;
        if (bytes.size() + read > maxFileBytes)
            tooLarge(name, maxFileBytes);
        bytes.append(piece, qsizetype(read));
    }
}

}  // namespace

FeedFiles ReadFeedArchive(const QByteArray& zip, qsizetype maxFileBytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source =
        zip_source_buffer_create(zip.constData(), zip_uint64_t(zip.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        refuse(QStringLiteral("the archive cannot be opened"));
    }
    const std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        zip_source_free(source);
        const QString reason = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        refuse(QStringLiteral("not a zip archive (%1)").arg(reason));
    }
    zip_error_fini(&error);

    // The entry of each wanted name nearest the archive's root.
    struct Choice {
        zip_uint64_t index;
        qsizetype depth;
    };
    std::map<QString, Choice> chosen;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(archive.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!raw)
            continue;
        const QString path = QString::fromUtf8(raw);
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        const QString name = path.mid(slash + 1);
        if (!FeedFileNames().contains(name))
            continue;
        const qsizetype depth = path.count(QLatin1Char('/'));
        const auto found = chosen.find(name);
        if (found == chosen.end() || depth < found->second.depth)
            chosen[name] = Choice{zip_uint64_t(i), depth};
    }

    FeedFiles files;
    for (const auto& [name, choice] : chosen)
        files[name] = inflate(archive.get(), choice.index, name, maxFileBytes);
    return files;
}

}  // namespace OpenData
