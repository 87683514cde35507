#pragma once

#include "panel/panelstore.h"

#include <QByteArray>
#include <QList>

#include <functional>
#include <memory>

class QTimer;

namespace panel_sim {

class PanelLine;

// A frame the program sent, as the panel read it: SOH, type, length, data, checksum.
struct PcFrame
{
    quint8 type = 0;
    QByteArray data;
    bool checksumOK = false;
    qint64 ms = 0; // the line's clock when the checksum byte arrived
};

// How the panel answers the next frame. With Nak, Silence and HangUp the panel has not taken the frame,
// so a record written in it is not stored; with the others it has, and only its answer differs.
enum class Reply {
    Normal,      // as the panel does (below)
    Ack,         // a lone ACK
    Nak,         // a lone NAK
    Silence,     // nothing at all
    BadChecksum, // the normal record with its checksum off by one
    Truncated,   // the normal record without its last byte, the rest never sent
    HangUp,      // the line goes away (hangUp())
    AckFirst,    // a lone ACK, then the normal answer
    Twice,       // the normal answer twice, in one write
    TwiceApart,  // the normal answer, and once more when the next frame comes, ahead of its answer
                 // and in one write with it
};

// The panel's side of the link, written from the protocol: it answers the handshake 'A' with a
// record 'A', the program-link check 'B' with a record 'B' whose data byte is 1 when the link is
// fitted, and 'V' by sending its event log as text lines (CR LF) until the next frame begins;
// as a panel prints each event once, a line once sent is not sent again after the next 'V'.
// Configuration requests and the firmware-version request '\' are answered from the store, and
// written configuration records are stored. A frame with a wrong checksum is refused with NAK,
// and so is a request the store has no record for. Any other frame is acknowledged, a written
// record too when the store cannot keep it (the panel acknowledges what arrived whole; such
// frames are listed in unstoredWrites()). Replies can be scripted per frame and split over
// several writes.
class PanelSimulator
{
public:
    explicit PanelSimulator(PanelLine &line);
    ~PanelSimulator();
    PanelSimulator(const PanelSimulator &) = delete;
    PanelSimulator &operator=(const PanelSimulator &) = delete;

    void setLinkFitted(bool fitted) { m_linkFitted = fitted; }
    void setFirmwareVersion(const QByteArray &version) { m_store.setFirmwareVersion(version); }
    // The configuration the panel holds: preload it, or read back what the program wrote.
    PanelStore &store() { return m_store; }
    const PanelStore &store() const { return m_store; }
    // The log sent after 'V', from its first line: each line once, or over and over while
    // repeat is set.
    void setLogLines(const QList<QByteArray> &lines, bool repeat = false);
    // An event the panel prints now: it follows the lines not yet sent, at once while the log
    // streams, otherwise after the next 'V'.
    void addLogLine(const QByteArray &line);
    void setLogInterval(int ms);
    // Each reply goes out in this many writes, gapMs apart.
    void setSplitWrites(int pieces, int gapMs = 30);
    // The next frames are answered so, one reply per frame, then Normal again.
    void script(Reply reply, int frames = 1);
    // The frame coming now and the link's three resends of it go unanswered, and the handshake
    // the link then falls back with gets fallBack (Nak refuses it, Normal answers it).
    void dropOut(Reply fallBack);
    // The answers to the next frames leave ms after their frame came, as a busy panel's do. Every
    // answer still leaves in the order its frame came, so one behind a late answer waits for it.
    void answerLate(int ms, int frames = 1);
    // Every answer still held for its time leaves now, in order: a panel busy until now.
    void releaseLate();
    bool holdsAnswers() const { return !m_held.isEmpty(); }

    // A muted panel reads every frame and answers none, takes no record and sends no log, as a
    // panel that stalled; unmuted it answers again from the next frame on.
    void setMuted(bool muted);
    bool muted() const { return m_muted; }
    // Takes frame and sends the answer it would normally get, now: a late answer.
    void answerNow(const PcFrame &frame);

    // The line goes away, as a pulled cable or a panel switched off: whatever the panel was
    // still sending is lost. comeBack() brings a new line on the same port; the store stays.
    void hangUp();
    bool comeBack();

    // Sends bytes of the panel's own at once (a lone ACK, say).
    void sendBytes(const QByteArray &bytes) { send(bytes); }
    // Sends a record of the panel's own at once.
    void sendRecord(quint8 type, const QByteArray &data);
    // A record as the panel frames it: type, length, data, checksum.
    static QByteArray panelRecord(quint8 type, const QByteArray &data);

    const QList<PcFrame> &frames() const { return m_frames; }
    // Written records that arrived whole but that the store could not keep (too short, a number
    // the panel has not got, a kind its firmware lacks).
    const QList<PcFrame> &unstoredWrites() const { return m_unstoredWrites; }
    // The types of the frames received so far, in order.
    QByteArray frameTypes() const;
    bool streaming() const;
    int logLinesSent() const { return m_logLinesSent; }

    // Called with every frame read, before it is answered.
    std::function<void(const PcFrame &)> onFrame;

private:
    enum class State { WaitSOH, Type, Length, Data, Checksum };

    void receive(const QByteArray &bytes);
    // pLead goes ahead of the answer: an earlier answer sent once more.
    void answer(const PcFrame &frame, const QByteArray &lead);
    // The bytes that answer frame as reply says; none for silence and for 'V', which starts
    // the log.
    QByteArray answerTo(const PcFrame &frame, Reply reply);
    void keep(const PcFrame &frame);
    void send(const QByteArray &bytes);
    void deliver(const QByteArray &bytes);
    void sendDue();
    void sendNextPiece();
    void sendNextLogLine();

    PanelLine &m_line;
    State m_state = State::WaitSOH;
    PcFrame m_current;
    int m_length = 0;
    quint8 m_sum = 0;

    bool m_linkFitted = true;
    PanelStore m_store;
    QList<QByteArray> m_logLines;
    bool m_logRepeat = false;
    bool m_logMode = false; // 'V' came and no frame since
    int m_logIndex = 0;
    int m_logLinesSent = 0;
    QList<Reply> m_script;
    int m_pieces = 1;
    QList<QByteArray> m_piecesPending;
    QList<PcFrame> m_frames;
    QList<PcFrame> m_unstoredWrites;
    std::unique_ptr<QTimer> m_logTimer;
    std::unique_ptr<QTimer> m_pieceTimer;
    QList<int> m_lateness;
    // When the answer being made may leave (0: at once), and the answers waiting for their time.
    qint64 m_answerDue = 0;
    struct Held
    {
        qint64 due;
        QByteArray bytes;
    };
    QList<Held> m_held;
    std::unique_ptr<QTimer> m_dueTimer;
    bool m_muted = false;
    // The answer that TwiceApart sends again ahead of the next one.
    QByteArray m_again;
};

} // namespace panel_sim
