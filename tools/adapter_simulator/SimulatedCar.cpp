#include "SimulatedCar.h"

#include "EngineState.h"
#include "SimulatedPids.h"

#include <QRegularExpression>

#include <chrono>

namespace {

const QByteArray kPrompt = QByteArrayLiteral("\r\r>");
const QByteArray kIdentity = QByteArrayLiteral("ELM327 v1.5");
const QByteArray kOk = QByteArrayLiteral("OK") + kPrompt;
const QByteArray kUnknown = QByteArrayLiteral("?") + kPrompt;
const QByteArray kNoData = QByteArrayLiteral("NO DATA") + kPrompt;

// AT commands that only change a setting the simulation has no use for.
const QRegularExpression kAcceptedSettings(QStringLiteral(
    "^(?:SPA?[0-9A-C]|TPA?[0-9A-C]|[LHSM][01]|AT[012]|ST[0-9A-F]{2}|SH(?:[0-9A-F]{3}){1,2}"
    "|D[01]|PC|AL|NL|R[01]|CAF[01]|KW[01]|BI|SI|FI)$"));
const QRegularExpression kHexBytes(QStringLiteral("^(?:[0-9A-F]{2})+$"));

constexpr char kStoredCodes = 0x43;
constexpr char kPendingCodes = 0x47;

// An ELM327 ignores blanks and case in everything it is sent.
QString compacted(const QString& command)
{
    QString compact = command.toUpper();
    compact.remove(QLatin1Char(' '));
    compact.remove(QLatin1Char('\t'));
    return compact;
}

} // namespace

SimulatedCar::SimulatedCar(ElapsedSeconds elapsed) : m_elapsed(std::move(elapsed)) {}

SimulatedCar::ElapsedSeconds SimulatedCar::steadySeconds()
{
    const auto start = std::chrono::steady_clock::now();
    return [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
}

// The echo goes out as the characters come in, so it follows the setting from before
// the command: "atz" is not echoed after "ate0", "ate0" itself is.
QByteArray SimulatedCar::reply(const QString& command)
{
    const QByteArray echo = m_echoOn ? command.toLatin1() + '\r' : QByteArray();
    return echo + answer(compacted(command));
}

QByteArray SimulatedCar::answer(const QString& compact)
{
    if (compact.startsWith(QLatin1String("AT")))
        return atCommand(compact.mid(2));
    if (!kHexBytes.match(compact).hasMatch())
        return kUnknown;
    return obdRequest(QByteArray::fromHex(compact.toLatin1()));
}

QByteArray SimulatedCar::atCommand(const QString& rest)
{
    if (rest == QLatin1String("Z") || rest == QLatin1String("WS")) {
        m_echoOn = true;
        return QByteArrayLiteral("\r\r") + kIdentity + kPrompt;
    }
    if (rest == QLatin1String("D") || rest == QLatin1String("E1") || rest == QLatin1String("E0")) {
        m_echoOn = rest != QLatin1String("E0");
        return kOk;
    }
    if (rest == QLatin1String("I"))
        return kIdentity + kPrompt;
    if (rest == QLatin1String("RV"))
        return QByteArray::number(EngineState::at(m_elapsed()).ecuVolts, 'f', 1) + 'V' + kPrompt;
    if (rest == QLatin1String("DP"))
        return QByteArrayLiteral("AUTO, ISO 9141-2") + kPrompt;
    if (rest == QLatin1String("DPN"))
        return QByteArrayLiteral("A3") + kPrompt;
    return kAcceptedSettings.match(rest).hasMatch() ? kOk : kUnknown;
}

QByteArray SimulatedCar::obdRequest(const QByteArray& request)
{
    if (request.size() == 2 && request[0] == 0x01)
        return currentData(quint8(request[1]));
    if (request.size() == 1 && request[0] == 0x03)
        return troubleCodes(kStoredCodes);
    if (request.size() == 1 && request[0] == 0x07)
        return troubleCodes(kPendingCodes);
    if (request.size() == 1 && request[0] == 0x04) {
        m_codesCleared = true;
        return dataLine(QByteArray(1, 0x44));
    }
    return kNoData;
}

QByteArray SimulatedCar::currentData(int pid) const
{
    const QByteArray head{"\x41", 1};
    if (pid == 0x01)
        return dataLine(head + char(pid) + monitorStatus());
    const QByteArray bytes = pid % 0x20 == 0 ? supportBitmap(pid)
                                             : SimulatedPids::dataBytes(pid, EngineState::at(m_elapsed()));
    return bytes.isEmpty() ? kNoData : dataLine(head + char(pid) + bytes);
}

// The lamp and the number of stored codes, then which monitors the car runs.
QByteArray SimulatedCar::monitorStatus() const
{
    return QByteArray::fromHex(m_codesCleared ? "00076504" : "81076504");
}

// The older protocols' form: no count byte, three code pairs, unused pairs 00 00.
QByteArray SimulatedCar::troubleCodes(char service) const
{
    QByteArray pairs(6, '\0');
    if (!m_codesCleared)
        pairs.replace(0, 2, QByteArray::fromHex(service == kStoredCodes ? "0131" : "0300"));
    return dataLine(service + pairs);
}

QByteArray SimulatedCar::dataLine(const QByteArray& bytes)
{
    QByteArray line;
    for (const char byte : bytes)
        line += QByteArray(1, byte).toHex().toUpper() + ' ';
    return line + kPrompt;
}

// Bit 1 of the first byte stands for base + 1, the last bit for base + 32, which when
// set says that the next bitmap is worth asking for.
QByteArray SimulatedCar::supportBitmap(int base)
{
    QList<int> answered = SimulatedPids::pids();
    answered.append(0x01);
    quint32 bits = 0;
    bool anyBeyond = false;
    for (const int pid : answered) {
        if (pid > base && pid <= base + 0x20)
            bits |= 1u << (base + 0x20 - pid);
        anyBeyond = anyBeyond || pid > base + 0x20;
    }
    if (anyBeyond)
        bits |= 1u;
    if (base > 0 && bits == 0)
        return {};
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char(bits >> shift & 0xFF));
    return bytes;
}
