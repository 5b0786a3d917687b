// SPDX-License-Identifier: GPL-3.0-or-later
#include "simscript.h"

#include "link/commands.h"
#include "link/framecodec.h"

namespace ambrel::sim {

// The block and bank become what Matches compares with the first two data bytes; no bank means any
// bank matches.
TSimRequestMatch TSimRequestMatch::BlockRead(int block, std::optional<int> bank) {
    return {cmdReadBlock, block, bank};
}

TSimRequestMatch TSimRequestMatch::BlockWrite(int block, std::optional<int> bank) {
    return {cmdWriteBlock, block, bank};
}

// Length and code are checked first. Block and Bank, when set, must equal the first and second
// data bytes read as unsigned. Example: BlockRead(6, 1) needs data starting 06 01; BlockRead(6)
// needs only 06; a value over 255 can never match.
bool TSimRequestMatch::Matches(const QByteArray& frame) const {
    if (frame.size() < kMinFrameSize || FrameCode(frame) != Code)
        return false;
    const QByteArray data = FrameData(frame);
    if (Block && (data.isEmpty() || static_cast<quint8>(data.at(0)) != *Block))
        return false;
    if (Bank && (data.size() < 2 || static_cast<quint8>(data.at(1)) != *Bank))
        return false;
    return true;
}

QString TSimRequestMatch::Text() const {
    // With a block, the text is "block 6", then "/1" for a bank, then " write" for the write code
    // or " read" for any other code. Without a block, it is the code as four hex digits.
    QString text = Block ? QStringLiteral("block %1").arg(*Block) : QStringLiteral("0x%1").arg(Code, 4, 16, QLatin1Char('0'));
    if (Bank)
        text += QStringLiteral("/%1").arg(*Bank);
    if (Block)
        text += Code == cmdWriteBlock ? QStringLiteral(" write") : QStringLiteral(" read");
    return text;
}

// Example: CablePulledAt(BlockWrite(6), 2) gives "block 6 write, try 2: cable pulled".
QString TSimScriptStep::Text() const {
    const QString which = QStringLiteral("%1, try %2").arg(Request.Text()).arg(Try);
    switch (Action) {
    case TSimScriptAction::NotAnswered:
        return which + QStringLiteral(": not answered");
    case TSimScriptAction::AnswerLate:
        return which + QStringLiteral(": answered after %1, try %2").arg(ReleaseOn.Text()).arg(ReleaseTry);
    case TSimScriptAction::CablePulled:
        return which + QStringLiteral(": cable pulled");
    case TSimScriptAction::CutShort:
        return which + QStringLiteral(": answer cut short");
    case TSimScriptAction::ShortData:
        return which + QStringLiteral(": answered with half its data");
    }
    return which;
}

namespace script {

// Steps other than a late answer get an empty ReleaseOn and ReleaseTry 1. FeedScripted reads them
// only for AnswerLate.
TSimScriptStep NotAnswered(const TSimRequestMatch& request, int attempt) {
    return {request, attempt, TSimScriptAction::NotAnswered, {}, 1};
}

TSimScriptStep AnsweredLate(const TSimRequestMatch& request, int attempt, const TSimRequestMatch& releaseOn,
                            int releaseTry) {
    return {request, attempt, TSimScriptAction::AnswerLate, releaseOn, releaseTry};
}

TSimScriptStep CablePulledAt(const TSimRequestMatch& request, int attempt) {
    return {request, attempt, TSimScriptAction::CablePulled, {}, 1};
}

TSimScriptStep AnswerCutShort(const TSimRequestMatch& request, int attempt) {
    return {request, attempt, TSimScriptAction::CutShort, {}, 1};
}

TSimScriptStep AnswerWithHalfItsData(const TSimRequestMatch& request, int attempt) {
    return {request, attempt, TSimScriptAction::ShortData, {}, 1};
}

} // namespace script

} // namespace ambrel::sim
