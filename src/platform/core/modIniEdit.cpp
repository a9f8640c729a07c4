/*
 * Carries settings between QString and the CP932 bytes of setting.ini, leaving the file work to
 * ProfileFile. Sections, keys and values pass through toFileText on the way in, and values through
 * fromFileText on the way out, so both directions end a text at its first NUL. The path is worked
 * out anew for each call, so a changed VANTORQ_HOME counts from the next one.
 */
#include "platform/core/modIniEdit.h"

#include "platform/core/Cp932.h"
#include "platform/core/ProfileFile.h"
#include "platform/core/ProgramFolder.h"

namespace {

// Includes the ending NUL, which leaves 1023 bytes for a value.
const int kBufferSize = 1024;

QString settingsPath()
{
    return programFile(QStringLiteral("setting.ini"));
}

// The texts travel as NUL-terminated strings in the file's code page, so a NUL ends them.
QByteArray upToNul(QByteArray bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return bytes;
}

QByteArray toFileText(const QString& text)
{
    return upToNul(Cp932::encode(text));
}

QString fromFileText(const QByteArray& bytes)
{
    return Cp932::decode(upToNul(bytes));
}

} // namespace

QString ReadIni(const QString& section, const QString& key)
{
    return fromFileText(ProfileFile::getPrivateProfileString(
        toFileText(section), toFileText(key), QByteArray(), kBufferSize, settingsPath()));
}

QStringList ReadIniValues(const QString& section, const QStringList& keys)
{
    QList<QByteArray> fileKeys;
    fileKeys.reserve(keys.size());
    for (const QString& key : keys)
        fileKeys.append(toFileText(key));
    QStringList values;
    values.reserve(keys.size());
    // Values are matched to keys by position alone, so this order must stay that of fileKeys.
    for (const QByteArray& value : ProfileFile::getPrivateProfileStrings(
             toFileText(section), fileKeys, QByteArray(), kBufferSize, settingsPath()))
        values.append(fromFileText(value));
    return values;
}

void WriteIni(const QString& section, const QString& key, const QString& value)
{
    // No outcome reaches the caller; one that must know whether the value was stored uses
    // WriteIniValues, even for a single key.
    ProfileFile::writePrivateProfileString(toFileText(section), toFileText(key),
                                           toFileText(value), settingsPath());
}

bool WriteIniValues(const QString& section, const IniValues& values)
{
    ProfileFile::KeyValues fileValues;
    fileValues.reserve(values.size());
    for (const auto& [key, value] : values)
        fileValues.append({toFileText(key), toFileText(value)});
    return ProfileFile::writePrivateProfileSection(toFileText(section), fileValues, settingsPath());
}
