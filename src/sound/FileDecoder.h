#pragma once

#include <QByteArray>
#include <memory>

#include "sound/SoundDecoder.h"

struct sf_private_tag;

// A WAV or MP3 file (whatever libsndfile reads, found by its content) read as it plays.
class FileDecoder final : public SoundDecoder {
  public:
    // Nullptr when `path` (a file-system path) holds no sound libsndfile reads.
    static std::unique_ptr<FileDecoder> open(const QByteArray& path);
    ~FileDecoder() override;
    FileDecoder(const FileDecoder&) = delete;
    FileDecoder& operator=(const FileDecoder&) = delete;

    int rate() const override { return m_rate; }
    int channels() const override { return m_channels; }
    int read(qint16* samples, int frames) override;

  private:
    FileDecoder(sf_private_tag* file, int rate, int channels);

    sf_private_tag* const m_file;
    const int m_rate;
    const int m_channels;
};
