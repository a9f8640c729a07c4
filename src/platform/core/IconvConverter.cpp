/*
 * Runs input through one iconv descriptor in chunks, replacing what cannot be converted and going
 * on after it. isOpen() must hold before convert() is called.
 */
#include "platform/core/IconvConverter.h"

#include <QtGlobal>

#include <cerrno>

namespace {
const iconv_t kNotOpen = reinterpret_cast<iconv_t>(-1);
const size_t kFailed = static_cast<size_t>(-1);
}

IconvConverter::IconvConverter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}

IconvConverter::~IconvConverter()
{
    if (isOpen())
        iconv_close(m_cd);
}

bool IconvConverter::isOpen() const
{
    return m_cd != kNotOpen;
}

// A conversion that failed halfway leaves no shift state behind for the next one.
void IconvConverter::reset()
{
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
}

// A skipWidth of at least 1 is needed, or the loop would meet the same bad unit again forever.
QByteArray IconvConverter::convert(const QByteArray& input, int skipWidth, const Replace& replace)
{
    QByteArray output;
    char chunk[4096];
    char* in = const_cast<char*>(input.constData());
    size_t inLeft = static_cast<size_t>(input.size());
    while (inLeft > 0) {
        char* out = chunk;
        size_t outLeft = sizeof chunk;
        const size_t result = iconv(m_cd, &in, &inLeft, &out, &outLeft);
        // Saved at once, because append() may allocate and change errno.
        const int error = errno;
        output.append(chunk, static_cast<int>(out - chunk));
        // E2BIG only means that the chunk is full; iconv has already advanced `in` and `inLeft`,
        // so the next pass resumes there.
        if (result != kFailed || error == E2BIG)
            continue;
        // EILSEQ or EINVAL: replace one unit and go on with the rest.
        const size_t skip = qMin(inLeft, static_cast<size_t>(skipWidth));
        output.append(replace(QByteArray(in, static_cast<int>(skip))));
        in += skip;
        inLeft -= skip;
        reset();
    }
    return output;
}
