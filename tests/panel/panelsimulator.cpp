/*
 * Plays the panel's side of the protocol over a PanelLine. Bytes from the program pass through a
 * state machine that assembles SOH-framed requests (type, length, data and checksum), then records
 * and answers each one. A queue of scripted Reply values picks each answer, Normal when the queue
 * is empty, and answerTo builds it from the frame type and the PanelStore; accepted writes go into
 * the store. Output goes from send, which holds bytes until any scheduled lateness is due, to
 * deliver, which may split them into timed pieces, and then to the line. A 'V' frame starts
 * streaming log lines on a timer, and the next SOH stops it.
 */
#include "panel/panelsimulator.h"

#include "panel/panelline.h"

#include <QTimer>

#include <utility>

namespace panel_sim {

namespace {

constexpr char kSOH = 0x01;
constexpr char kACK = 0x06;
constexpr char kNAK = 0x15;

} // namespace

// Takes over the line's onReceived; the destructor clears it, so the line may outlive the
// simulator.
PanelSimulator::PanelSimulator(PanelLine &line)
    : m_line(line)
    , m_logTimer(std::make_unique<QTimer>())
    , m_pieceTimer(std::make_unique<QTimer>())
    , m_dueTimer(std::make_unique<QTimer>())
{
    m_line.onReceived = [this](const QByteArray &bytes) { receive(bytes); };
    // By default a log line goes every 20 ms, and split writes wait 30 ms between pieces.
    m_logTimer->setInterval(20);
    QObject::connect(m_logTimer.get(), &QTimer::timeout, m_logTimer.get(), [this] { sendNextLogLine(); });
    m_pieceTimer->setInterval(30);
    m_pieceTimer->setSingleShot(true);
    QObject::connect(m_pieceTimer.get(), &QTimer::timeout, m_pieceTimer.get(), [this] { sendNextPiece(); });
    // sendDue restarts this timer for the earliest held answer.
    m_dueTimer->setSingleShot(true);
    m_dueTimer->setTimerType(Qt::PreciseTimer);
    QObject::connect(m_dueTimer.get(), &QTimer::timeout, m_dueTimer.get(), [this] { sendDue(); });
}

PanelSimulator::~PanelSimulator()
{
    m_line.onReceived = nullptr;
}

// Streaming does not start here; it waits for a 'V' frame, and a new list begins at its first
// line.
void PanelSimulator::setLogLines(const QList<QByteArray> &lines, bool repeat)
{
    m_logLines = lines;
    m_logRepeat = repeat;
    m_logIndex = 0;
}

void PanelSimulator::addLogLine(const QByteArray &line)
{
    m_logLines.append(line);
    // A line added while streaming restarts a timer that stopped at the end of the list, so the
    // new line goes next.
    if (m_logMode && !m_logTimer->isActive())
        m_logTimer->start();
}

void PanelSimulator::setLogInterval(int ms)
{
    m_logTimer->setInterval(ms);
}

void PanelSimulator::setSplitWrites(int pieces, int gapMs)
{
    // A count below 1 means one piece, so the write is not split.
    m_pieces = std::max(1, pieces);
    m_pieceTimer->setInterval(gapMs);
}

void PanelSimulator::script(Reply reply, int frames)
{
    // Each scripted reply is used up by the next answered frame, in order.
    for (int i = 0; i < frames; ++i)
        m_script.append(reply);
}

void PanelSimulator::dropOut(Reply fallBack)
{
    // The next four frames go unanswered and the fifth gets fallBack.
    script(Reply::Silence, 4);
    script(fallBack);
}

void PanelSimulator::answerLate(int ms, int frames)
{
    // Each delay applies to one later frame, taken in turn as its checksum byte arrives.
    for (int i = 0; i < frames; ++i)
        m_lateness.append(ms);
}

// The checksum is the byte sum of type, length and data, modulo 256; the length is a single byte.
// Example: type 'A' (0x41) with no data gives 41 00 41.
QByteArray PanelSimulator::panelRecord(quint8 type, const QByteArray &data)
{
    QByteArray record;
    record.append(char(type));
    record.append(char(data.size()));
    record.append(data);
    quint8 sum = 0;
    for (char c : record)
        sum = quint8(sum + quint8(c));
    record.append(char(sum));
    return record;
}

// Resets the parser and drops held and split output, so a half-received frame or a late answer
// does not carry over to a line opened by comeBack.
void PanelSimulator::hangUp()
{
    m_logMode = false;
    m_logTimer->stop();
    m_pieceTimer->stop();
    m_piecesPending.clear();
    m_dueTimer->stop();
    m_held.clear();
    m_state = State::WaitSOH;
    m_line.hangUp();
}

bool PanelSimulator::comeBack()
{
    return m_line.comeBack();
}

void PanelSimulator::sendRecord(quint8 type, const QByteArray &data)
{
    send(panelRecord(type, data));
}

QByteArray PanelSimulator::frameTypes() const
{
    QByteArray types;
    for (const PcFrame &frame : m_frames)
        types.append(char(frame.type));
    return types;
}

bool PanelSimulator::streaming() const
{
    return m_logTimer->isActive();
}

void PanelSimulator::receive(const QByteArray &bytes)
{
    for (char c : bytes) {
        const quint8 byte = quint8(c);
        switch (m_state) {
        case State::WaitSOH:
            // Anything outside a frame is ignored; a new frame ends the log stream.
            if (c == kSOH) {
                m_logMode = false;
                m_logTimer->stop();
                m_current = PcFrame();
                m_state = State::Type;
            }
            break;
        case State::Type:
            m_current.type = byte;
            // The running sum starts at the type byte, matching panelRecord.
            m_sum = byte;
            m_state = State::Length;
            break;
        case State::Length:
            m_length = byte;
            m_sum = quint8(m_sum + byte);
            // A zero length goes straight to the checksum.
            m_state = m_length > 0 ? State::Data : State::Checksum;
            break;
        case State::Data:
            m_current.data.append(c);
            m_sum = quint8(m_sum + byte);
            if (m_current.data.size() == m_length)
                m_state = State::Checksum;
            break;
        case State::Checksum:
            m_current.checksumOK = byte == m_sum;
            // A frame is timestamped when its checksum byte arrives.
            m_current.ms = m_line.now();
            m_state = State::WaitSOH;
            m_frames.append(m_current);
            if (onFrame)
                onFrame(m_current);
            // m_answerDue is set only around this answer, so its sends are held until then.
            // Resetting it to 0 afterwards lets later sends, such as log lines, go at once.
            if (!m_lateness.isEmpty())
                m_answerDue = m_current.ms + m_lateness.takeFirst();
            // The copy saved by a TwiceApart reply is taken and cleared here, so it leads the next
            // frame's answer in one write.
            answer(m_current, std::exchange(m_again, QByteArray()));
            m_answerDue = 0;
            break;
        }
    }
}

void PanelSimulator::setMuted(bool muted)
{
    // Muting also stops the log stream; frames are still parsed and recorded, but answer returns
    // early.
    m_muted = muted;
    if (muted) {
        m_logMode = false;
        m_logTimer->stop();
    }
}

// Ignores muting and does not use up a scripted reply or a delay.
void PanelSimulator::answerNow(const PcFrame &frame)
{
    if (frame.checksumOK)
        keep(frame);
    const QByteArray bytes = answerTo(frame, Reply::Normal);
    if (!bytes.isEmpty())
        send(bytes);
}

void PanelSimulator::answer(const PcFrame &frame, const QByteArray &lead)
{
    if (m_muted)
        return;
    const Reply reply = m_script.isEmpty() ? Reply::Normal : m_script.takeFirst();
    // Frames answered with Nak, Silence or HangUp leave the store unchanged.
    if (frame.checksumOK && reply != Reply::Nak && reply != Reply::Silence && reply != Reply::HangUp)
        keep(frame);
    if (reply == Reply::HangUp) {
        hangUp();
        return;
    }
    QByteArray bytes = answerTo(frame, reply);
    if (reply == Reply::AckFirst)
        bytes.prepend(kACK);
    // In the same write: two writes may reach the program in two reads.
    bytes.prepend(lead);
    // The answer is empty under Silence or for a 'V' frame, as long as there is no lead.
    if (bytes.isEmpty())
        return;
    // Twice goes in one write: two writes may reach the program in two reads.
    send(reply == Reply::Twice ? bytes + bytes : bytes);
    // TwiceApart sends now and keeps a copy for the next frame's answer.
    if (reply == Reply::TwiceApart)
        m_again = bytes;
}

QByteArray PanelSimulator::answerTo(const PcFrame &frame, Reply reply)
{
    // Ack, Nak and Silence ignore the checksum; every other reply answers a bad checksum with NAK.
    switch (reply) {
    case Reply::Silence: return {};
    case Reply::Ack: return QByteArray(1, kACK);
    case Reply::Nak: return QByteArray(1, kNAK);
    default: break;
    }
    if (!frame.checksumOK)
        return QByteArray(1, kNAK);
    QByteArray record;
    switch (frame.type) {
    case 'A': record = panelRecord('A', {}); break;
    case 'B': record = panelRecord('B', QByteArray(1, m_linkFitted ? 1 : 0)); break;
    case 'V':
        // The log goes on where it stopped: what was sent is not sent again.
        m_logMode = true;
        m_logTimer->start();
        return {};
    default:
        // A request the store cannot answer gets NAK.
        if (PanelStore::isRequest(frame.type)) {
            const std::optional<QByteArray> data = m_store.answer(frame.type, frame.data);
            if (!data)
                return QByteArray(1, kNAK);
            record = panelRecord(frame.type, *data);
            break;
        }
        // Other frames get a bare ACK. BadChecksum and Truncated need a record to damage, so they
        // get an empty record of the frame's type instead.
        if (reply != Reply::BadChecksum && reply != Reply::Truncated)
            return QByteArray(1, kACK);
        record = panelRecord(frame.type, {});
    }
    // Example: the 'A' record 41 00 41 becomes 41 00 42 under BadChecksum, or 41 00 under
    // Truncated.
    if (reply == Reply::BadChecksum)
        record[record.size() - 1] = char(record.back() + 1);
    else if (reply == Reply::Truncated)
        record.chop(1);
    return record;
}

void PanelSimulator::releaseLate()
{
    // Making every held entry due sends them all at once, in order.
    for (Held &held : m_held)
        held.due = 0;
    sendDue();
}

void PanelSimulator::keep(const PcFrame &frame)
{
    // Writes that the store refuses are kept in m_unstoredWrites instead.
    if (PanelStore::isWrite(frame.type) && !m_store.write(frame.type, frame.data))
        m_unstoredWrites.append(frame);
}

void PanelSimulator::send(const QByteArray &bytes)
{
    // Bytes go out at once only if nothing is held and no delay is pending, so they never overtake
    // held bytes.
    if (m_held.isEmpty() && m_answerDue <= m_line.now()) {
        deliver(bytes);
        return;
    }
    m_held.append({std::max(m_answerDue, m_line.now()), bytes});
    // Only the first held entry arms the timer through sendDue; later entries wait behind it.
    if (m_held.size() == 1)
        sendDue();
}

void PanelSimulator::sendDue()
{
    while (!m_held.isEmpty() && m_held.first().due <= m_line.now())
        deliver(m_held.takeFirst().bytes);
    if (!m_held.isEmpty())
        m_dueTimer->start(int(m_held.first().due - m_line.now()));
}

void PanelSimulator::deliver(const QByteArray &bytes)
{
    // Once pieces are pending, later bytes queue behind them even with splitting off, which keeps
    // their order.
    if (m_pieces <= 1 && m_piecesPending.isEmpty()) {
        m_line.write(bytes);
        return;
    }
    // Each piece is ceil(size/pieces) bytes: 10 bytes in 3 pieces give 4, 4 and 2.
    const qsizetype size = (bytes.size() + m_pieces - 1) / m_pieces;
    for (qsizetype at = 0; at < bytes.size(); at += size)
        m_piecesPending.append(bytes.mid(at, size));
    // If the piece timer is running, its timeout sends the next piece.
    if (!m_pieceTimer->isActive())
        sendNextPiece();
}

void PanelSimulator::sendNextPiece()
{
    if (m_piecesPending.isEmpty())
        return;
    m_line.write(m_piecesPending.takeFirst());
    if (!m_piecesPending.isEmpty())
        m_pieceTimer->start();
}

void PanelSimulator::sendNextLogLine()
{
    // Past the end, a repeating list wraps to its first line. Otherwise the timer stops and the
    // index stays at the end, so added lines continue from there.
    if (m_logIndex >= m_logLines.size()) {
        if (!m_logRepeat || m_logLines.isEmpty()) {
            m_logTimer->stop();
            return;
        }
        m_logIndex = 0;
    }
    // Log lines go through send, so they queue behind held answers.
    send(m_logLines.at(m_logIndex++) + "\r\n");
    ++m_logLinesSent;
}

} // namespace panel_sim
