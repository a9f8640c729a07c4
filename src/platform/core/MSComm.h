#pragma once

#include <QByteArray>
#include <QSerialPort>
#include <QString>

// The serial-port control of the main window: COM port number, line settings text,
// open/close, and byte-level output and input. COMn is the device named by the
// environment variable VANTORQ_COMn, else /dev/ttyUSB<n-1>. Handshaking is always off.
//
// Everything here blocks or polls on the port itself, so it works while the window
// thread runs no event loop. Text conversion is the caller's business: bytes in, bytes out.
//
// Setters return an error number (0 = done) in the control's numbering; callers that
// ignore failures may drop it.
//
// A second opener of a device that is already open (in this process or another) is
// refused with ErrDeviceUnavailable: QSerialPort holds a lock file in /var/lock
// (LCK..<name>) for as long as the port is open and also sets TIOCEXCL, which refuses
// ordinary users (root passes TIOCEXCL, so for root the lock file is what refuses).
//
// When the device hangs up or vanishes while open (adapter unplugged), the port stays
// "open" as far as portOpen() tells, but the device is let go at once: output(), input()
// and waitForInput() fail without waiting and failed() is true until the port is closed
// and opened again. What the device had sent before it went is kept: input() still hands
// it over once. Letting go matters even when nobody is talking to the port: a hung-up
// tty stays readable for ever, and QSerialPort's read notifier would spin on it.
class MSComm
{
public:
    // What the port buffers by itself while the event loop runs between requests.
    static constexpr qsizetype kReadBufferBytes = 64 * 1024;

    enum Error {
        NoError = 0,
        ErrInvalidPropertyValue = 380,
        ErrInvalidPortNumber = 8002,   // the device for COMn does not exist
        ErrPortAlreadyOpen = 8005,     // opening an open port, or changing its number while open
        ErrDeviceUnavailable = 8010,   // in use by someone else, locked, or permission denied
        ErrDeviceRefused = 8015,       // not a serial line, or it refused the line settings
    };

    MSComm();
    ~MSComm();
    MSComm(const MSComm&) = delete;
    MSComm& operator=(const MSComm&) = delete;

    int setCommPort(int n);
    int commPort() const;

    // "9600,n,8,1": speed, parity letter (n/e/o/m/s), data bits (5..8), stop bits (1 or 2).
    // Applies to an open port at once. A bad text or a refused setting keeps the old one.
    int setSettings(const QString& text);
    QString settings() const;

    int setPortOpen(bool open);
    bool portOpen() const;

    // Writes all bytes and waits until the driver has taken them.
    bool output(const QByteArray& bytes);
    // Everything that has arrived so far; empties the receive buffer. Never waits.
    QByteArray input();
    // At most maxBytes of what has arrived, the oldest first; the rest stays for the
    // next read. A flood cannot make one read grow without end.
    QByteArray input(qsizetype maxBytes);
    // Blocks until input is available or msecs pass, without using CPU. False on time-out
    // and on failure; failed() tells the two apart.
    bool waitForInput(int msecs);
    // True when the port is closed or its device has failed since it was opened.
    bool failed() const;

    static QString devicePathFor(int n);

private:
    struct LineSettings {
        int baudRate = 9600;
        QChar parity = QLatin1Char('n');
        int dataBits = 8;
        int stopBits = 1;
    };

    static bool parseSettings(const QString& text, LineSettings* out);
    static QString formatSettings(const LineSettings& line);
    bool applySettings(const LineSettings& line);
    int openDevice();
    static int openErrorNumber(QSerialPort::SerialPortError error);
    bool deviceUsable() const;
    // What the driver holds, up to maxBytes; `gone` tells a read that failed.
    QByteArray drainDriver(qsizetype maxBytes, bool* gone);
    void checkForHangUp();
    void letGoOfFailedDevice();
    QByteArray takeSalvaged(qsizetype maxBytes);

    QSerialPort m_port;
    // What a device that failed had sent and nobody had read yet.
    QByteArray m_salvaged;
    int m_commPort = 1;
    LineSettings m_line;
    bool m_open = false; // what portOpen() tells; stays true after a hang-up
};
