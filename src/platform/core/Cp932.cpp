#include "platform/core/Cp932.h"

#include <QList>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace {

// glibc's "CP932" is the Windows variant of Shift_JIS (e.g. U+FF5E for 0x81 0x60),
// unlike its plain "SHIFT_JIS".
const char* const kCodePage = "CP932";
// UTF-32 in a fixed byte order on our side keeps every character exactly four bytes
// wide, so a character that cannot be converted is skipped without any decoding.
const char* const kWideText = "UTF-32LE";

class Converter
{
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (isOpen())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool isOpen() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts all of input; each unit of `skipWidth` bytes that the target cannot take
    // (or that is cut off at the end) is replaced by what `replace` makes of it.
    template <typename Replace>
    QByteArray convert(const QByteArray& input, int skipWidth, Replace replace)
    {
        QByteArray output;
        char chunk[4096];
        char* in = const_cast<char*>(input.constData());
        size_t inLeft = static_cast<size_t>(input.size());
        while (inLeft > 0) {
            char* out = chunk;
            size_t outLeft = sizeof chunk;
            const size_t result = iconv(cd_, &in, &inLeft, &out, &outLeft);
            const int error = errno;
            output.append(chunk, static_cast<int>(out - chunk));
            if (result != static_cast<size_t>(-1) || error == E2BIG)
                continue;
            // EILSEQ or EINVAL: replace one unit and go on with the rest.
            const size_t skip = qMin(inLeft, static_cast<size_t>(skipWidth));
            output.append(replace(QByteArray(in, static_cast<int>(skip))));
            in += skip;
            inLeft -= skip;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return output;
    }

private:
    iconv_t cd_;
};

QByteArray wideBytes(const QString& text)
{
    const QList<uint> codePoints = text.toUcs4();
    QByteArray bytes(codePoints.size() * 4, Qt::Uninitialized);
    for (int i = 0; i < codePoints.size(); ++i)
        qToLittleEndian<quint32>(codePoints[i], bytes.data() + i * 4);
    return bytes;
}

QString fromWideBytes(const QByteArray& bytes)
{
    QList<uint> codePoints(bytes.size() / 4);
    for (int i = 0; i < codePoints.size(); ++i)
        codePoints[i] = qFromLittleEndian<quint32>(bytes.constData() + i * 4);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()),
                             codePoints.size());
}

// A byte that is no CP932 text (line noise from the adapter, a broken file) becomes a
// character of this private block and turns back into the same byte when written, so
// what was read is written again unchanged. CP932 maps nothing here: its user-defined
// characters lie in U+E000 to U+E757.
constexpr uint kEscapedByteBase = 0xF700;

bool isEscapedByte(uint codePoint)
{
    return codePoint >= kEscapedByteBase && codePoint <= kEscapedByteBase + 0xFF;
}

QByteArray escapeByte(const QByteArray& unit)
{
    QByteArray wide(4, Qt::Uninitialized);
    qToLittleEndian<quint32>(kEscapedByteBase + static_cast<uchar>(unit.at(0)), wide.data());
    return wide;
}

QByteArray encodeText(Converter& converter, const QString& text)
{
    return converter.convert(wideBytes(text), 4, [](const QByteArray&) { return QByteArrayLiteral("?"); });
}

} // namespace

namespace Cp932 {

QByteArray encode(const QString& text)
{
    Converter converter(kCodePage, kWideText);
    if (!converter.isOpen())
        return text.toLatin1();
    const bool anyEscaped = std::any_of(text.begin(), text.end(), [](QChar c) { return isEscapedByte(c.unicode()); });
    if (!anyEscaped)
        return encodeText(converter, text);
    QByteArray output;
    QString run;
    for (const uint codePoint : text.toUcs4()) {
        if (!isEscapedByte(codePoint)) {
            run += QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1);
            continue;
        }
        output += encodeText(converter, run);
        run.clear();
        output += static_cast<char>(codePoint - kEscapedByteBase);
    }
    return output + encodeText(converter, run);
}

QString decode(const QByteArray& bytes)
{
    Converter converter(kWideText, kCodePage);
    if (!converter.isOpen())
        return QString::fromLatin1(bytes);
    return fromWideBytes(converter.convert(bytes, 1, escapeByte));
}

} // namespace Cp932
