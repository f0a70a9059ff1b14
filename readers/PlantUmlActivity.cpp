/*
 * Builds a flow graph of icons and links from the lines of an activity text. Read takes out note
 * blocks and page wording; Line handles one statement and calls itself for an action collected
 * over several lines. Between lines the reader keeps a list of open ends, from which the next
 * element is linked, and a stack of open branches and loops. The ends of a finished branch wait in
 * their frame until the closing word puts them back among the open ends. Lines must come in text
 * order, since a link depends on what is open at that moment.
 */
#include "readers/PlantUmlActivity.h"

#include "core/CCatalogue.h"
#include "elements/IconKinds.h"
#include "elements/LineStyles.h"
#include "links/EndKinds.h"
#include "readers/CImportReport.h"
#include "readers/DiagramModel.h"
#include "readers/PlantUmlText.h"

#include <QRegularExpression>
#include <vector>

namespace {

// Builds the flow as the text goes: every element links from the ends left open before it.
class CActivityReader {
public:
    CActivityReader(CModel& model, CImportReport& report) : m_model(model), m_report(report) {}

    void Read(const QStringList& lines, int nFirstLine);

private:
    // An end that still waits for a successor: the icon's index in the model and the label its
    // outgoing link will carry, such as the "yes" of a branch.
    struct CTail {
        int nIcon;
        QString strLabel;
    };
    struct CFrame {
        enum EType { IF, WHILE, REPEAT, FORK } nType;
        int nIcon;                    // the decision, the loop's head or the fork bar
        std::vector<CTail> collected; // ends of finished branches
        // While this is false, endif adds one more end at the decision itself, for the way past
        // the branch.
        bool bElse = false;
        int nLine = 0;
    };

    int Add(IconKind nKind, const QString& strName, int nLine);
    void Link(int nFrom, int nTo, const QString& strLabel, int nLine, bool bBack = false);
    // The new element follows every open end.
    void Follow(int nIcon, int nLine);
    void Line(const QString& strLine, int nLine);

    CModel& m_model;
    CImportReport& m_report;
    std::vector<CTail> m_tails;
    std::vector<CFrame> m_frames;
    // The text of an arrow line, kept for the next Follow, which gives it to the ends that have no
    // label of their own.
    QString m_strNextLabel;
    // The last icon added that is not a note; a note attaches to it. It is -1 until there is one.
    int m_nLast = -1;
    // An action whose text runs over several lines, up to the closing sign.
    QString m_strPending;
    int m_nPendingLine = 0;
    // The note whose lines are being read, up to "end note".
    int m_nNoteBlock = -1;
};

// Adds the icon without linking it; the caller does that with Follow or Link. The returned index
// stays valid because icons are only appended, while a reference could be lost when the vector
// grows.
int CActivityReader::Add(IconKind nKind, const QString& strName, int nLine) {
    CModelIcon icon;
    icon.nKind = nKind;
    icon.strName = strName;
    icon.bShowAttributes = icon.bShowOperations = false;
    icon.nLine = nLine;
    m_model.icons.push_back(icon);
    m_nLast = static_cast<int>(m_model.icons.size()) - 1;
    return m_nLast;
}

// The arrowhead is at end A, so the target goes there and the source to end B. A link back to a
// loop's head clears bBAbove, as its source comes later in the flow than its target.
void CActivityReader::Link(int nFrom, int nTo, const QString& strLabel, int nLine, bool bBack) {
    CModelLink link;
    link.nIconB = nFrom;
    link.nIconA = nTo;
    link.nKindA = END_DIRECTED;
    link.strLabel = strLabel;
    link.bBAbove = !bBack;
    link.nLine = nLine;
    m_model.links.push_back(link);
}

// With no open ends, as after "stop", nothing is linked and the new element starts a flow of its
// own. An end's own label wins over the arrow's text, and that text is dropped after one use
// either way.
void CActivityReader::Follow(int nIcon, int nLine) {
    for (const CTail& tail : m_tails) {
        Link(tail.nIcon, nIcon, tail.strLabel.isEmpty() ? m_strNextLabel : tail.strLabel, nLine);
    }
    m_strNextLabel.clear();
    m_tails = {CTail{nIcon, QString()}};
}

void CActivityReader::Line(const QString& strRaw, int nLine) {
    const QString strLine = strRaw.trimmed();
    // A null string means that no action is pending. This test comes before the one for blank
    // lines and comments, so inside an action both count as its text.
    if (!m_strPending.isNull()) {
        m_strPending += QStringLiteral("\r\n") + strLine;
        if (!strLine.endsWith(QLatin1Char(';')) && !strLine.endsWith(QLatin1Char('>')) &&
            !strLine.endsWith(QLatin1Char('<')) && !strLine.endsWith(QLatin1Char(']')) &&
            !strLine.endsWith(QLatin1Char('|')) && !strLine.endsWith(QLatin1Char('/')) &&
            !strLine.endsWith(QLatin1Char('}'))) {
            return;
        }
        const QString strText = m_strPending;
        // Cleared before the call below, which would otherwise take the joined text for one more
        // continuation line.
        m_strPending = QString();
        Line(strText, m_nPendingLine);
        return;
    }
    if (strLine.isEmpty() || strLine.startsWith(QLatin1Char('\''))) {
        return;
    }
    // The condition group is lazy but must leave a rest that fits, so "if (f(x)) then (yes)" gives
    // "f(x)" and "yes". Without "then" the branch label is empty.
    static const QRegularExpression IF(
        QStringLiteral("^if\\s*\\((.*?)\\)\\s*(?:then\\s*(?:\\((.*)\\))?)?$"));
    static const QRegularExpression ELSEIF(
        QStringLiteral("^else\\s*if\\s*\\((.*?)\\)\\s*(?:then\\s*(?:\\((.*)\\))?)?$"));
    static const QRegularExpression ELSE(QStringLiteral("^else\\s*(?:\\((.*)\\))?$"));
    static const QRegularExpression WHILE(
        QStringLiteral("^while\\s*\\((.*?)\\)\\s*(?:is\\s*\\((.*)\\))?$"));
    static const QRegularExpression ENDWHILE(QStringLiteral("^end\\s*while\\s*(?:\\((.*)\\))?$"));
    static const QRegularExpression REPEATWHILE(QStringLiteral(
        "^repeat\\s+while\\s*\\((.*?)\\)\\s*(?:is\\s*\\((.*?)\\))?\\s*(?:not\\s*\\((.*)\\))?$"));
    static const QRegularExpression ARROW(QStringLiteral("^-+>\\s*(.*?);?$"));
    static const QRegularExpression NOTE(
        QStringLiteral("^(?:floating\\s+)?note\\s+(left|right)(?:\\s*:\\s*(.*))?$"));
    if (strLine.startsWith(QLatin1Char(':'))) {
        if (!strLine.endsWith(QLatin1Char(';')) && !strLine.endsWith(QLatin1Char('>')) &&
            !strLine.endsWith(QLatin1Char('<')) && !strLine.endsWith(QLatin1Char(']')) &&
            !strLine.endsWith(QLatin1Char('|')) && !strLine.endsWith(QLatin1Char('/')) &&
            !strLine.endsWith(QLatin1Char('}'))) {
            m_strPending = strLine;
            m_nPendingLine = nLine;
            return;
        }
        // The closing sign picks the symbol: a semicolon a plain action, ">" a sent signal, "<" a
        // received one. The other signs are reported and the element becomes a plain action.
        const QChar cEnd = strLine.back();
        IconKind nKind = ICON_STATE;
        if (cEnd == QLatin1Char('>')) {
            nKind = ICON_SEND;
        } else if (cEnd == QLatin1Char('<')) {
            nKind = ICON_RECEIVE;
        } else if (cEnd != QLatin1Char(';')) {
            m_report.Add(nLine, Tr("import.actionShape"));
        }
        Follow(Add(nKind, UnescapePlantUml(strLine.mid(1, strLine.size() - 2), true), nLine),
               nLine);
        return;
    }
    if (strLine == u"start") {
        Follow(Add(ICON_INITIAL, QString(), nLine), nLine);
        return;
    }
    if (strLine == u"stop" || strLine == u"end") {
        Follow(Add(ICON_FINAL, QString(), nLine), nLine);
        // Follow has just made the final symbol the open end; clearing it keeps later elements
        // from leading on from there.
        m_tails.clear();
        return;
    }
    if (strLine == u"kill" || strLine == u"detach") {
        m_tails.clear();
        return;
    }
    if (const auto m = IF.match(strLine); m.hasMatch()) {
        const int nDecision = Add(ICON_DECISION, UnescapePlantUml(m.captured(1), true), nLine);
        Follow(nDecision, nLine);
        m_frames.push_back(CFrame{CFrame::IF, nDecision, {}, false, nLine});
        // Follow left the decision as an unlabelled end; this replaces it with the same end under
        // the "then" label.
        m_tails = {CTail{nDecision, UnescapePlantUml(m.captured(2), true)}};
        return;
    }
    if (const auto m = ELSEIF.match(strLine);
        m.hasMatch() && !m_frames.empty() && m_frames.back().nType == CFrame::IF) {
        CFrame& frame = m_frames.back();
        frame.collected.insert(frame.collected.end(), m_tails.begin(), m_tails.end());
        const int nDecision = Add(ICON_DECISION, UnescapePlantUml(m.captured(1), true), nLine);
        // Linked directly and not with Follow, because the open ends belong to the branch just
        // finished and already wait in the frame. The frame then moves to the new decision, so
        // that a later else or endif leaves from there.
        Link(frame.nIcon, nDecision, QString(), nLine);
        frame.nIcon = nDecision;
        m_tails = {CTail{nDecision, UnescapePlantUml(m.captured(2), true)}};
        return;
    }
    if (const auto m = ELSE.match(strLine);
        m.hasMatch() && !m_frames.empty() && m_frames.back().nType == CFrame::IF) {
        CFrame& frame = m_frames.back();
        frame.collected.insert(frame.collected.end(), m_tails.begin(), m_tails.end());
        frame.bElse = true;
        m_tails = {CTail{frame.nIcon, UnescapePlantUml(m.captured(1), true)}};
        return;
    }
    if (strLine == u"endif" || strLine == u"end if") {
        if (m_frames.empty() || m_frames.back().nType != CFrame::IF) {
            m_report.Add(nLine, Tr("import.noMatchingIf"));
            return;
        }
        CFrame frame = m_frames.back();
        m_frames.pop_back();
        frame.collected.insert(frame.collected.end(), m_tails.begin(), m_tails.end());
        // For "if (a) then (yes)", ":X;", "endif" the ends are X and the decision, two in all, and
        // a merging diamond follows.
        if (!frame.bElse) {
            frame.collected.push_back(CTail{frame.nIcon, QString()});
        }
        m_tails = frame.collected;
        // A single end, for instance when the other branch stopped, goes on without a merging
        // diamond. With none left the flow is simply over.
        if (m_tails.size() > 1) {
            Follow(Add(ICON_DECISION, QString(), nLine), nLine);
        }
        return;
    }
    if (const auto m = WHILE.match(strLine); m.hasMatch()) {
        const int nDecision = Add(ICON_DECISION, UnescapePlantUml(m.captured(1), true), nLine);
        Follow(nDecision, nLine);
        m_frames.push_back(CFrame{CFrame::WHILE, nDecision, {}, false, nLine});
        m_tails = {CTail{nDecision, UnescapePlantUml(m.captured(2), true)}};
        return;
    }
    if (const auto m = ENDWHILE.match(strLine); m.hasMatch()) {
        if (m_frames.empty() || m_frames.back().nType != CFrame::WHILE) {
            m_report.Add(nLine, Tr("import.noMatchingWhile"));
            return;
        }
        const CFrame frame = m_frames.back();
        m_frames.pop_back();
        // The ends of the body lead back to the loop's decision. An empty body leaves the decision
        // itself as the open end, which gives a link from it to itself.
        for (const CTail& tail : m_tails) {
            Link(tail.nIcon, frame.nIcon, tail.strLabel, nLine, true);
        }
        m_tails = {CTail{frame.nIcon, UnescapePlantUml(m.captured(1), true)}};
        return;
    }
    if (strLine == u"repeat") {
        // A nameless diamond marks the loop's entry, since the condition is known only at "repeat
        // while". Follow leaves it as the open end for the body.
        const int nHead = Add(ICON_DECISION, QString(), nLine);
        Follow(nHead, nLine);
        m_frames.push_back(CFrame{CFrame::REPEAT, nHead, {}, false, nLine});
        return;
    }
    if (const auto m = REPEATWHILE.match(strLine); m.hasMatch()) {
        if (m_frames.empty() || m_frames.back().nType != CFrame::REPEAT) {
            m_report.Add(nLine, Tr("import.noMatchingRepeat"));
            return;
        }
        const CFrame frame = m_frames.back();
        m_frames.pop_back();
        const int nDecision = Add(ICON_DECISION, UnescapePlantUml(m.captured(1), true), nLine);
        Follow(nDecision, nLine);
        // "repeat while (more?) is (yes) not (no)" labels the way back "yes" and the way out "no".
        Link(nDecision, frame.nIcon, UnescapePlantUml(m.captured(2), true), nLine, true);
        m_tails = {CTail{nDecision, UnescapePlantUml(m.captured(3), true)}};
        return;
    }
    if (strLine == u"fork" || strLine == u"split") {
        const int nBar = Add(ICON_FORK_H, QString(), nLine);
        Follow(nBar, nLine);
        m_frames.push_back(CFrame{CFrame::FORK, nBar, {}, false, nLine});
        return;
    }
    if (strLine == u"fork again" || strLine == u"split again") {
        if (m_frames.empty() || m_frames.back().nType != CFrame::FORK) {
            m_report.Add(nLine, Tr("import.noMatchingFork"));
            return;
        }
        CFrame& frame = m_frames.back();
        frame.collected.insert(frame.collected.end(), m_tails.begin(), m_tails.end());
        // The next branch starts at the opening bar again, while the ends of the previous one wait
        // in the frame.
        m_tails = {CTail{frame.nIcon, QString()}};
        return;
    }
    if (strLine.startsWith(QLatin1String("end fork")) || strLine == u"end merge" ||
        strLine == u"end split") {
        if (m_frames.empty() || m_frames.back().nType != CFrame::FORK) {
            m_report.Add(nLine, Tr("import.noMatchingFork"));
            return;
        }
        CFrame frame = m_frames.back();
        m_frames.pop_back();
        frame.collected.insert(frame.collected.end(), m_tails.begin(), m_tails.end());
        // Follow links from m_tails, so the collected ends must be put there first. A fork closed
        // by "end merge" gets a diamond, otherwise a bar.
        m_tails = frame.collected;
        Follow(Add(strLine == u"end merge" ? ICON_DECISION : ICON_FORK_H, QString(), nLine), nLine);
        return;
    }
    if (const auto m = ARROW.match(strLine); m.hasMatch()) {
        m_strNextLabel = UnescapePlantUml(m.captured(1), true);
        return;
    }
    if (const auto m = NOTE.match(strLine); m.hasMatch()) {
        // Add moves m_nLast to the note; putting it back lets two notes in a row attach to the
        // same element. The open ends are not touched, so a note never interrupts the flow.
        const int nTarget = m_nLast;
        const int nNote = Add(ICON_NOTE, UnescapePlantUml(m.captured(2), true), nLine);
        m_nLast = nTarget;
        if (nTarget >= 0) {
            CModelLink link;
            link.nIconA = nTarget;
            link.nIconB = nNote;
            link.nStyle = LINE_DOTTED;
            link.nMinLength = 0;
            link.nLine = nLine;
            m_model.links.push_back(link);
        }
        // The group is null only when there was no colon, and then the text follows on the next
        // lines. "note right:" has an empty text and opens no block.
        if (!m.hasCaptured(2) || m.captured(2).isNull()) {
            m_nNoteBlock = nNote;
        }
        return;
    }
    if (strLine.startsWith(QLatin1Char('|')) || strLine.startsWith(QLatin1String("partition")) ||
        strLine == u"}" || strLine.startsWith(QLatin1String("group")) ||
        strLine.startsWith(QLatin1String("end group"))) {
        // Only the grouping is dropped; the actions inside are still read as part of the flow.
        m_report.Add(nLine, Tr("import.swimlanes"));
        return;
    }
    m_report.Add(nLine, Tr("import.unknownLine"));
}

void CActivityReader::Read(const QStringList& lines, int nFirstLine) {
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString strLine = lines[k].trimmed();
        const int nLine = nFirstLine + static_cast<int>(k);
        // Asked first, so that a note's text is not taken for a statement, even when it reads like
        // one.
        if (m_nNoteBlock >= 0) {
            if (strLine == u"end note" || strLine == u"endnote") {
                m_nNoteBlock = -1;
            } else {
                CModelIcon& note = m_model.icons[static_cast<std::size_t>(m_nNoteBlock)];
                note.strName = note.strName.isEmpty() ? UnescapePlantUml(strLine, false)
                                                      : note.strName + QStringLiteral("\r\n") +
                                                            UnescapePlantUml(strLine, false);
            }
            continue;
        }
        if (strLine.startsWith(QLatin1String("skinparam")) ||
            strLine.startsWith(QLatin1Char('!')) || strLine.startsWith(QLatin1String("title")) ||
            strLine.startsWith(QLatin1String("header")) ||
            strLine.startsWith(QLatin1String("footer")) ||
            strLine.startsWith(QLatin1String("caption"))) {
            m_report.Add(nLine,
                         Tr("import.wordNotImported").arg(strLine.section(QLatin1Char(' '), 0, 0)));
            continue;
        }
        Line(lines[k], nLine);
    }
    if (!m_strPending.isNull()) {
        m_report.Add(m_nPendingLine, Tr("import.actionUnterminated"));
        Line(m_strPending + QLatin1Char(';'), m_nPendingLine);
    }
    // One entry, at the outermost branch left open, stands for all that are nested in it.
    if (!m_frames.empty()) {
        m_report.Add(m_frames.front().nLine, Tr("import.unclosedBranch"));
    }
}

} // namespace

bool ReadPlantUmlActivity(const QStringList& lines, int nFirstLine, CModel& model,
                          CImportReport& report, QString*) {
    CActivityReader reader(model, report);
    reader.Read(lines, nFirstLine);
    return true;
}
