#pragma once

#include <QImage>
#include <QString>

// Now-playing pictures as PNG files that a desktop can open by address. Each
// picture is written once, under a name taken from its content, so a changed
// picture gets a new address and a display never shows a stale copy.
class ArtworkFiles
{
public:
    // Files go into the given folder; an empty one means the user's cache
    // folder for the app.
    explicit ArtworkFiles(QString directory = {});

    // The file that holds the picture, written when it is not there yet; an
    // empty text when it cannot be written.
    QString fileFor(const QImage &image) const;

private:
    QString m_directory;
};
