#pragma once

#include <QByteArray>
#include <functional>

#include <iconv.h>

// One iconv conversion descriptor, open for as long as the object lives: opening one
// costs far more than converting a record, so callers keep theirs.
class IconvConverter
{
public:
    // What stands in the output for a unit of input the target cannot take.
    using Replace = std::function<QByteArray(const QByteArray& unit)>;

    IconvConverter(const char* to, const char* from);
    ~IconvConverter();
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    bool isOpen() const;

    // Converts all of input; each unit of `skipWidth` bytes that cannot be converted
    // (or that is cut off at the end) is replaced by what `replace` makes of it.
    QByteArray convert(const QByteArray& input, int skipWidth, const Replace& replace);

private:
    void reset();

    iconv_t m_cd;
};
