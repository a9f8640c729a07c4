#include "platform/core/Cp932.h"

#include "platform/core/Cp932Codes.h"
#include "platform/core/IconvConverter.h"

#include <QList>
#include <QStringView>
#include <QtEndian>

namespace {

// glibc's "CP932" is the Windows variant of Shift_JIS (e.g. U+FF5E for 0x81 0x60),
// unlike its plain "SHIFT_JIS".
const char* const kCodePage = "CP932";
// UTF-32 in a fixed byte order on our side keeps every character exactly four bytes
// wide, so a character that cannot be converted is skipped without any decoding.
const char* const kWideText = "UTF-32LE";
constexpr int kWideWidth = 4;

// A byte that is no CP932 text (line noise from the adapter, a broken file) becomes a
// character of this private block and turns back into the same byte when written, so
// what was read is written again unchanged. CP932 maps nothing here: its user-defined
// characters lie in U+E000 to U+E757.
constexpr char16_t kEscapedByteBase = 0xF700;
// The variation selectors VS1 to VS16 that mark a twin code by its rank. CP932 maps
// none of them, and a text drawn with them looks as it does without.
constexpr char16_t kFirstSelector = 0xFE00;
constexpr int kSelectors = 16;

// Each thread keeps its own pair open for its whole life.
IconvConverter& decoder()
{
    thread_local IconvConverter converter(kWideText, kCodePage);
    return converter;
}

IconvConverter& encoder()
{
    thread_local IconvConverter converter(kCodePage, kWideText);
    return converter;
}

const Cp932Codes& codes()
{
    static const Cp932Codes table = [] {
        IconvConverter toWide(kWideText, kCodePage);
        IconvConverter fromWide(kCodePage, kWideText);
        return Cp932Codes(toWide, fromWide);
    }();
    return table;
}

QByteArray wideBytes(QStringView text)
{
    const QList<uint> codePoints = text.toUcs4();
    QByteArray bytes(codePoints.size() * kWideWidth, Qt::Uninitialized);
    for (int i = 0; i < codePoints.size(); ++i)
        qToLittleEndian<quint32>(codePoints[i], bytes.data() + i * kWideWidth);
    return bytes;
}

QByteArray wideCharacter(char32_t codePoint)
{
    QByteArray wide(kWideWidth, Qt::Uninitialized);
    qToLittleEndian<quint32>(codePoint, wide.data());
    return wide;
}

QString fromWideBytes(const QByteArray& bytes)
{
    QList<uint> codePoints(bytes.size() / kWideWidth);
    for (int i = 0; i < codePoints.size(); ++i)
        codePoints[i] = qFromLittleEndian<quint32>(bytes.constData() + i * kWideWidth);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()),
                             codePoints.size());
}

bool isEscapedByte(char16_t c)
{
    return c >= kEscapedByteBase && c <= kEscapedByteBase + 0xFF;
}

QByteArray escapeByte(const QByteArray& unit)
{
    return wideCharacter(kEscapedByteBase + static_cast<uchar>(unit.at(0)));
}

// 0 for any character but a selector.
int selectorRank(char16_t c)
{
    return c >= kFirstSelector && c < kFirstSelector + kSelectors ? c - kFirstSelector + 1 : 0;
}

QByteArray encodeText(QStringView text)
{
    if (text.isEmpty())
        return QByteArray();
    return encoder().convert(wideBytes(text), kWideWidth, [](const QByteArray&) { return QByteArrayLiteral("?"); });
}

// The code of the twin that decode() read as the character at `at` and the selector after
// it; empty when the text there is no such pair.
QByteArray twinAt(QStringView text, qsizetype at)
{
    const int rank = at + 1 < text.size() ? selectorRank(text[at + 1].unicode()) : 0;
    return rank == 0 ? QByteArray() : codes().twin(text[at].unicode(), rank);
}

// The bytes that decode() read as the text at `at`, when it stands for bytes of its own:
// an escaped byte, or a twin's character with its selector. `*used` tells how many
// characters of the text that took, 0 for ordinary text.
QByteArray bytesStoodFor(const QString& text, qsizetype at, qsizetype* used)
{
    *used = 0;
    const char16_t c = text[at].unicode();
    if (isEscapedByte(c)) {
        *used = 1;
        return QByteArray(1, static_cast<char>(c - kEscapedByteBase));
    }
    const QByteArray twin = twinAt(text, at);
    if (!twin.isEmpty())
        *used = 2;
    return twin;
}

QByteArray decodeText(IconvConverter& converter, const QByteArray& bytes)
{
    return converter.convert(bytes, 1, escapeByte);
}

// The text between the twins goes through the converter as a whole; each twin is read
// as its character and the selector of its rank.
QString decodeMarkingTwins(IconvConverter& converter, const QByteArray& bytes)
{
    const Cp932Codes& table = codes();
    QByteArray wide;
    qsizetype from = 0;
    int rank = 0;
    for (qsizetype at = table.nextTwin(bytes, 0, &rank); at >= 0; at = table.nextTwin(bytes, from, &rank)) {
        wide += decodeText(converter, bytes.mid(from, at - from + 2));
        if (rank <= kSelectors)
            wide += wideCharacter(kFirstSelector + rank - 1);
        from = at + 2;
    }
    return fromWideBytes(wide + decodeText(converter, bytes.mid(from)));
}

} // namespace

namespace Cp932 {

QByteArray encode(const QString& text)
{
    if (!encoder().isOpen())
        return text.toLatin1();
    QByteArray output;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype used = 0;
        const QByteArray bytes = bytesStoodFor(text, i, &used);
        if (used == 0) {
            ++i;
            continue;
        }
        output += encodeText(QStringView(text).mid(runStart, i - runStart)) + bytes;
        i += used;
        runStart = i;
    }
    return output + encodeText(QStringView(text).mid(runStart));
}

QString decode(const QByteArray& bytes)
{
    IconvConverter& converter = decoder();
    if (!converter.isOpen())
        return QString::fromLatin1(bytes);
    return decodeMarkingTwins(converter, bytes);
}

QString withoutTwinMarks(const QString& text)
{
    QString plain;
    qsizetype copied = 0;
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (twinAt(text, at).isEmpty())
            continue;
        plain += QStringView(text).mid(copied, at + 1 - copied);
        copied = at + 2;
        ++at;
    }
    // Most text holds no twin at all and is handed back without a copy.
    if (copied == 0)
        return text;
    return plain += QStringView(text).mid(copied);
}

} // namespace Cp932
