/*
 * Implements the panel's settings and events on top of the TPexComPort it owns. The setup string
 * is built from the port's baud rate, parity, data bits and stop bits, and parsed back into them.
 * The input time-out is kept in ticks by scaling it with the tick interval. Each character the
 * port delivers goes to OnCharacter; an ACK, CR or NAK then fires its own event, followed by
 * OnInput with the text gathered so far. Port ticks are counted so that OnTick fires once per
 * TickInterval of them.
 */
#include "comms/commspanel.h"

#include "framework/common.h"
#include "framework/textrules.h"
#include "platform/exception.h"

namespace {

const QString kLayoutError = QStringLiteral("illegal Setup string");
const QString kBaudError = QStringLiteral("Illegal setup string");
const QString kBitsError = QStringLiteral("Illegal Setup String");

// Indexed by TBaudRate from br110 to br115200, in the same order as the port's rate table, so
// SetupString and SetSetupString read and write the same texts.
const char *const kBaudTexts[] = {"110",   "300",   "600",   "1200",  "2400",  "4800",  "9600",
                                  "14400", "19200", "38400", "56000", "57600", "115200"};

// Indexed by TParity from ptNONE to ptSPACE; SetupString writes one of these letters and
// SetParityAsString matches against them.
const char kParityLetters[] = "NOEMS";

// The position of the first comma, which must leave at least one character before it.
qsizetype fieldEnd(const QString &pText)
{
    const qsizetype comma = pText.indexOf(u',');
    // A missing comma (-1) and an empty field (0) both fail, so every field but the last must be
    // non-empty and followed by a comma.
    if (comma < 1)
        throw platform::Error(kLayoutError);
    return comma;
}

} // namespace

TCommsPanel::TCommsPanel()
    : fComPort1(std::make_unique<TPexComPort>())
{
    // With an interval of 100, the time-out of 30 ticks below sets InputTimeOut to 3000.
    SetTickInterval(100);
    SetTimeOut(30);
    SetPort(1);
    SetBaudRate(br9600);
    SetDataBits(db7BITS);
    SetParity(ptEVEN);
    SetStopBits(sb1BITS);
    SetCharMode(false);
}

TCommsPanel::~TCommsPanel() = default;

void TCommsPanel::Loaded()
{
    // Bound before the port's Loaded, which opens the port when AutoOpen is set, so the first
    // bytes received already reach PortChar.
    fComPort1->SetOnChar(TNotifyOnCharacter::Bind(this, &TCommsPanel::PortChar));
    fComPort1->Loaded();
}

QString TCommsPanel::SetupString() const
{
    static const char *const stopTexts[] = {"0", "1", "1.5", "2"};
    return QStringLiteral("COM%1: %2, %3, %4, %5")
        .arg(Port())
        .arg(QLatin1String(kBaudTexts[BaudRate()]))
        .arg(ParityAsString())
        .arg(DataBitsAsInt())
        .arg(QLatin1String(stopTexts[StopBits()]));
}

void TCommsPanel::SetSetupString(const QString &pValue)
{
    // Each field takes effect as soon as it is read, so an error leaves the earlier ones set.
    QString s = TrimText(pValue);
    if (!StartsText(QStringLiteral("COM"), s))
        throw platform::Error(kLayoutError);
    const qsizetype colon = s.indexOf(u':');
    // The colon must follow at least one character after "COM"; "COM29: 9600, N, 8, 1" gives port
    // 29 and leaves "9600, N, 8, 1" for the fields below.
    if (colon < 4)
        throw platform::Error(kLayoutError);
    SetPort(StrToInt(TrimText(s.mid(3, colon - 3))));

    s = TrimText(s.mid(colon + 1));
    qsizetype comma = fieldEnd(s);
    const QString rate = TrimText(s.left(comma));
    int found = -1;
    // The rate must equal one of the table's texts exactly; "9601" matches none and is refused.
    for (int i = 0; i <= br115200; ++i) {
        if (rate == QLatin1String(kBaudTexts[i]))
            found = i;
    }
    if (found < 0)
        throw platform::Error(kBaudError);
    SetBaudRate(TBaudRate(found));

    s = TrimText(s.mid(comma + 1));
    comma = fieldEnd(s);
    SetParityAsString(s.left(comma));

    s = TrimText(s.mid(comma + 1));
    comma = fieldEnd(s);
    const int bits = StrToInt(TrimText(s.left(comma)));
    if (bits == 7)
        SetDataBits(db7BITS);
    else if (bits == 8)
        SetDataBits(db8BITS);
    else
        throw platform::Error(kBitsError);

    // The last field takes the rest of the string, so it needs no comma; anything but 0, 1, 1.5 or
    // 2 is refused.
    s = TrimText(s.mid(comma + 1));
    if (s == QLatin1String("0"))
        SetStopBits(sbNone);
    else if (s == QLatin1String("1"))
        SetStopBits(sb1BITS);
    else if (s == QLatin1String("1.5"))
        SetStopBits(sb1HALFBITS);
    else if (s == QLatin1String("2"))
        SetStopBits(sb2BITS);
    else
        throw platform::Error(kBitsError);
}

QString TCommsPanel::ParityAsString() const
{
    return QString(QChar(kParityLetters[Parity()]));
}

void TCommsPanel::SetParityAsString(const QString &pValue)
{
    // Only the first letter counts, so "None" and "n" are both no parity.
    const QString first = TrimText(pValue).left(1);
    for (int i = ptNONE; i <= ptSPACE; ++i) {
        // An empty value matches no letter and falls through to the error, which quotes the value
        // as given.
        if (!first.isEmpty() && SameText(first, QString(QChar(kParityLetters[i])))) {
            SetParity(TParity(i));
            return;
        }
    }
    throw platform::Error(QStringLiteral("Illegal parity string - \"") + pValue + QStringLiteral("\""));
}

int TCommsPanel::DataBitsAsInt() const
{
    // Any value other than db8BITS reads as 7.
    return DataBits() == db8BITS ? 8 : 7;
}

void TCommsPanel::SetDataBitsAsInt(int pValue)
{
    if (pValue == 7)
        SetDataBits(db7BITS);
    else if (pValue == 8)
        SetDataBits(db8BITS);
    else
        throw platform::Error(QStringLiteral("illegal word size (must be 7 or 8 bits)"));
}

void TCommsPanel::SetTickInterval(quint16 pValue)
{
    // The time-out stays the same in ticks across the change: 30 ticks at 100 is 3000, and moving
    // to 50 makes it 1500.
    const int ticks = TimeOut();
    fTickInterval = pValue;
    SetTimeOut(ticks);
}

int TCommsPanel::TimeOut() const
{
    // An interval of 0 leaves the value unscaled; otherwise the division truncates, so 3050 at 100
    // reads as 30.
    return fTickInterval == 0 ? InputTimeOut() : InputTimeOut() / fTickInterval;
}

void TCommsPanel::SetTimeOut(int pValue)
{
    SetInputTimeOut(fTickInterval == 0 ? pValue : pValue * fTickInterval);
}

QString TCommsPanel::Text()
{
    return PrintableText(fComPort1->Buffer());
}

void TCommsPanel::SetText(const QString &pValue)
{
    fComPort1->SetText(pValue);
    // OnOutput gets the printable form of the text as given, without any CR the port appends to
    // it.
    Fire(fOnOutput, this, PrintableText(pValue));
}

QString TCommsPanel::Buffer()
{
    return fComPort1->Buffer();
}

void TCommsPanel::SetBuffer(const QString &pValue)
{
    fComPort1->SetBuffer(pValue);
    Fire(fOnOutput, this, PrintableText(pValue));
}

void TCommsPanel::SetOnTick(const TNotifyEvent &pEvent)
{
    fOnTick = pEvent;
    // Without a listener the port raises no ticks for the panel at all.
    fComPort1->SetOnTick(pEvent ? TNotifyEvent::Bind(this, &TCommsPanel::PortTick) : TNotifyEvent());
}

void TCommsPanel::DoAck()
{
    Fire(fOnAck, this);
}

void TCommsPanel::DoNak()
{
    Fire(fOnNak, this);
}

void TCommsPanel::DoTick()
{
    Fire(fOnTick, this);
}

void TCommsPanel::PortChar(void *, QChar C)
{
    // The port has already added C to its buffer before calling here, so the text taken below ends
    // with the ACK, CR or NAK.
    if (fOnCharacter) {
        fOnCharacter(this, C);
        // In char mode with a listener, the buffer is emptied after every character, so the
        // OnInput text that follows carries nothing.
        if (fCharMode)
            fComPort1->Buffer();
    }
    switch (C.unicode()) {
    case 0x06: DoAck(); break;
    case 0x0D: Fire(fOnCR, this); break;
    case 0x15: DoNak(); break;
    // Any other character stays in the port's buffer until one of the three arrives, or until Text
    // or Buffer takes it.
    default: return;
    }
    const QString taken = fComPort1->Buffer();
    Fire(fOnInput, this, PrintableText(taken));
}

void TCommsPanel::PortTick(void *)
{
    // Every port poll counts as one; an interval of 0 or 1 fires OnTick on every poll, and 100 on
    // every hundredth.
    ++fTickValue;
    if (fTickValue >= fTickInterval) {
        DoTick();
        fTickValue = 0;
    }
}
