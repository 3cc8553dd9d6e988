// Helpers the end-to-end tests share: files read back as bytes and CR LF
// lines, a check run once a modal window is up, the Modbus CRC of a frame and
// the reply bytes of the terminal's log.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

// The whole file as bytes; empty when it cannot be read.
inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::string ReadFile(const QString& path)
{
    return ReadFile(path.toStdString());
}

// Lines of a file the system wrote, without their CR LF; a last line
// without it is marked "UNTERMINATED ".
inline QStringList Lines(const std::string& text)
{
    QStringList out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            out << "UNTERMINATED " + QString::fromStdString(text.substr(at));
            break;
        }
        out << QString::fromStdString(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

// Runs check once the modal window of type T is up (the command that opens
// it runs below); the window's pointer is passed, null when none came
// within 5 s.
template <class T>
void WhenModal(std::function<void(T*)> check)
{
    auto* poll = new QTimer;
    auto* elapsed = new QElapsedTimer;
    elapsed->start();
    QObject::connect(poll, &QTimer::timeout, [poll, elapsed, check] {
        T* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (w == nullptr && elapsed->elapsed() < 5000)
            return;
        poll->stop();
        poll->deleteLater();
        delete elapsed;
        check(w);
    });
    poll->start(20);
}

// Whether a log line (a row with its stamp too) tells that the port with
// this label ("COM1 (/dev/pts/3)") was lost: the system's error as one
// sentence, then the retry.
inline bool IsLostPortLine(const std::string& line, const std::string& portLabel)
{
    const std::string start = portLabel + " was lost and has been closed: ";
    const std::string retry = ". The program tries again every 2 seconds.";
    const std::size_t at = line.find(start);
    return at != std::string::npos && line.size() > at + start.size() + retry.size() &&
           line.compare(line.size() - retry.size(), retry.size(), retry) == 0 &&
           line[line.size() - retry.size() - 1] != '.';
}

// The Modbus CRC over a whole frame, its own two bytes included: 0 when intact.
inline unsigned FrameCrc(const std::vector<uint8_t>& frame)
{
    unsigned crc = 0xFFFF;
    for (uint8_t b : frame) {
        crc ^= b;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return crc;
}

// The bytes of the terminal's "=> " lines above its newest "<= " line,
// oldest first.
inline std::vector<uint8_t> ReplyBytes(const QString& log)
{
    QStringList chunks;
    for (const QString& line : log.split('\n')) {
        if (line.startsWith("<= "))
            break;
        if (line.startsWith("=> "))
            chunks.prepend(line.mid(3));
    }
    std::vector<uint8_t> bytes;
    for (const QString& chunk : chunks)
        for (const QString& pair : chunk.split(' ', Qt::SkipEmptyParts))
            bytes.push_back(static_cast<uint8_t>(pair.toUInt(nullptr, 16)));
    return bytes;
}
