#include "platform/core/MSComm.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <limits>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int FirstCommPort = 1;
constexpr int LastCommPort = 8;
constexpr int OutputTimeoutMs = 1000;
constexpr short DeviceGone = POLLHUP | POLLERR | POLLNVAL;

// Speeds termios knows by name; anything else would need a custom divisor that
// USB adapters rarely honour.
const QList<int> StandardSpeeds{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400};

const QString ParityLetters = QStringLiteral("neoms");
const QSerialPort::Parity ParityByLetter[] = {QSerialPort::NoParity, QSerialPort::EvenParity,
                                              QSerialPort::OddParity, QSerialPort::MarkParity,
                                              QSerialPort::SpaceParity};

// poll(2) on one descriptor, resumed after signals; the revents, or 0 on time-out.
short pollFor(int fd, short events, QDeadlineTimer deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        const qint64 remaining = deadline.remainingTime();
        const int timeout = remaining < 0 ? -1 : int(qMin<qint64>(remaining, INT_MAX));
        const int ready = ::poll(&entry, 1, timeout);
        if (ready >= 0)
            return ready == 0 ? 0 : entry.revents;
        if (errno != EINTR)
            return POLLERR;
    }
}

} // namespace

MSComm::MSComm()
{
    // QSerialPort's own read notifier is the first to see a hang-up while the event
    // loop runs between requests. It also reports a harmless "read error" when it finds
    // the driver already emptied by input(), so only a hang-up that poll confirms counts.
    QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_port,
                     [this](QSerialPort::SerialPortError error) {
                         if (error != QSerialPort::NoError)
                             checkForHangUp();
                     });
    applySettings(m_line);
    m_port.setReadBufferSize(kReadBufferBytes);
}

MSComm::~MSComm()
{
    setPortOpen(false);
}

int MSComm::setCommPort(int n)
{
    if (n < FirstCommPort || n > LastCommPort)
        return ErrInvalidPropertyValue;
    if (m_open)
        return ErrPortAlreadyOpen;
    m_commPort = n;
    return NoError;
}

int MSComm::commPort() const
{
    return m_commPort;
}

int MSComm::setSettings(const QString& text)
{
    LineSettings wanted;
    if (!parseSettings(text, &wanted))
        return ErrInvalidPropertyValue;
    if (!applySettings(wanted)) {
        applySettings(m_line);
        return ErrDeviceRefused;
    }
    m_line = wanted;
    return NoError;
}

QString MSComm::settings() const
{
    return formatSettings(m_line);
}

int MSComm::setPortOpen(bool open)
{
    m_salvaged.clear();
    if (!open) {
        if (m_port.isOpen()) {
            const QSignalBlocker quiet(m_port);
            m_port.close();
        }
        m_open = false;
        return NoError;
    }
    if (m_open)
        return ErrPortAlreadyOpen;
    return openDevice();
}

bool MSComm::portOpen() const
{
    return m_open;
}

bool MSComm::output(const QByteArray& bytes)
{
    if (!deviceUsable())
        return false;
    const int fd = m_port.handle();
    const QDeadlineTimer deadline(OutputTimeoutMs);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written > 0) {
            done += written;
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno == EAGAIN && (pollFor(fd, POLLOUT, deadline) & POLLOUT))
            continue;
        checkForHangUp();
        return false;
    }
    return true;
}

QByteArray MSComm::input()
{
    return input(std::numeric_limits<qsizetype>::max());
}

QByteArray MSComm::input(qsizetype maxBytes)
{
    if (!deviceUsable())
        return takeSalvaged(maxBytes);
    // Whatever the event loop fetched while the window was idle is older than what the
    // driver still holds.
    QByteArray bytes = m_port.bytesAvailable() <= maxBytes ? m_port.readAll() : m_port.read(maxBytes);
    bool gone = false;
    bytes += drainDriver(maxBytes - bytes.size(), &gone);
    if (gone) {
        letGoOfFailedDevice();
        return bytes;
    }
    // Nothing read may mean a line that hung up, which reads as empty too; a line that
    // just brought bytes was alive, and a hang-up since shows at the next wait or write.
    if (bytes.isEmpty())
        checkForHangUp();
    return bytes;
}

bool MSComm::waitForInput(int msecs)
{
    if (!deviceUsable())
        return false;
    if (m_port.bytesAvailable() > 0)
        return true;
    const short revents = pollFor(m_port.handle(), POLLIN, QDeadlineTimer(msecs));
    if (revents & DeviceGone) {
        letGoOfFailedDevice();
        return false;
    }
    return revents & POLLIN;
}

bool MSComm::failed() const
{
    return !deviceUsable();
}

QString MSComm::devicePathFor(int n)
{
    const QByteArray chosen = qgetenv(QByteArray("VANTORQ_COM") + QByteArray::number(n));
    if (!chosen.isEmpty())
        return QString::fromLocal8Bit(chosen);
    return QStringLiteral("/dev/ttyUSB%1").arg(n - 1);
}

bool MSComm::parseSettings(const QString& text, LineSettings* out)
{
    const QStringList fields = text.split(QLatin1Char(','));
    if (fields.size() != 4 || fields[1].size() != 1)
        return false;
    bool speedOk = false;
    bool dataOk = false;
    bool stopOk = false;
    const LineSettings line{fields[0].toInt(&speedOk), fields[1].at(0).toLower(),
                            fields[2].toInt(&dataOk), fields[3].toInt(&stopOk)};
    if (!speedOk || !StandardSpeeds.contains(line.baudRate) || !ParityLetters.contains(line.parity)
        || !dataOk || line.dataBits < 5 || line.dataBits > 8 || !stopOk
        || (line.stopBits != 1 && line.stopBits != 2))
        return false;
    *out = line;
    return true;
}

QString MSComm::formatSettings(const LineSettings& line)
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(line.baudRate)
        .arg(line.parity)
        .arg(line.dataBits)
        .arg(line.stopBits);
}

// On a closed port QSerialPort only records these and applies them when it opens.
bool MSComm::applySettings(const LineSettings& line)
{
    const auto parity = ParityByLetter[ParityLetters.indexOf(line.parity)];
    const auto stopBits = line.stopBits == 1 ? QSerialPort::OneStop : QSerialPort::TwoStop;
    return m_port.setBaudRate(line.baudRate) && m_port.setParity(parity)
        && m_port.setDataBits(QSerialPort::DataBits(line.dataBits)) && m_port.setStopBits(stopBits)
        && m_port.setFlowControl(QSerialPort::NoFlowControl);
}

int MSComm::openDevice()
{
    const QString path = devicePathFor(m_commPort);
    if (!QFileInfo::exists(path))
        return ErrInvalidPortNumber;
    m_port.setPortName(path);
    // QSerialPort opens with O_NONBLOCK and sets CLOCAL, so a line without carrier
    // does not hold the open up.
    if (!m_port.open(QIODevice::ReadWrite))
        return openErrorNumber(m_port.error());
    m_open = true;
    return NoError;
}

int MSComm::openErrorNumber(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return ErrInvalidPortNumber;
    case QSerialPort::PermissionError:
    case QSerialPort::OpenError:
    case QSerialPort::ResourceError:
        return ErrDeviceUnavailable;
    default:
        return ErrDeviceRefused;
    }
}

bool MSComm::deviceUsable() const
{
    return m_port.isOpen();
}

QByteArray MSComm::drainDriver(qsizetype maxBytes, bool* gone)
{
    QByteArray bytes;
    char chunk[4096];
    while (bytes.size() < maxBytes) {
        const size_t wanted = size_t(qMin<qsizetype>(qsizetype(sizeof chunk), maxBytes - bytes.size()));
        const ssize_t got = ::read(m_port.handle(), chunk, wanted);
        if (got > 0) {
            bytes.append(chunk, got);
            // A short read took all the driver held at that moment; asking again would
            // only cost a system call per reply.
            if (size_t(got) < wanted)
                return bytes;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // The port runs with VMIN = VTIME = 0, so an empty driver reads as 0 bytes; a
        // hang-up also reads as 0 bytes and is told apart by poll afterwards.
        *gone = got < 0 && errno != EAGAIN;
        return bytes;
    }
    return bytes;
}

void MSComm::checkForHangUp()
{
    if (deviceUsable() && (pollFor(m_port.handle(), POLLIN, QDeadlineTimer(0)) & DeviceGone))
        letGoOfFailedDevice();
}

// portOpen() keeps telling true, as it would for an unplugged adapter, until the
// program closes the port itself.
void MSComm::letGoOfFailedDevice()
{
    const QSignalBlocker quiet(m_port);
    m_salvaged += m_port.readAll();
    // The driver may still hold the last bytes that came before the line went.
    bool gone = false;
    m_salvaged += drainDriver(kReadBufferBytes - m_salvaged.size(), &gone);
    m_port.close();
}

QByteArray MSComm::takeSalvaged(qsizetype maxBytes)
{
    QByteArray taken = m_salvaged.left(maxBytes);
    m_salvaged.remove(0, taken.size());
    return taken;
}
