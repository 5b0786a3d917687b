// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripted happenings of the simulated line, for tests on simulated time: each step names
// one thing that happens to one try of one request ("the first try of block 6's read is
// not answered", "the answer to the second try comes late, after the third is sent", "the
// cable is pulled as block 6 is written", "the answer to block 6's write breaks off"), so that a test drives the link down exactly the
// path it is about, and can tell afterwards that the step took place.
//
// A try is each time the ECU's side of the line sees that request (the link repeats a
// request unchanged), counted from 1 since the script was given.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace ambrel::sim {

// Which request a step is about: its code, and for block transfers its block (and bank).
struct TSimRequestMatch {
    quint16 Code = 0;
    std::optional<int> Block;
    std::optional<int> Bank;

    static TSimRequestMatch Command(quint16 code) { return {code, std::nullopt, std::nullopt}; }
    static TSimRequestMatch BlockRead(int block, std::optional<int> bank = std::nullopt);
    static TSimRequestMatch BlockWrite(int block, std::optional<int> bank = std::nullopt);
    // Whether an unstuffed request frame is this one.
    bool Matches(const QByteArray& frame) const;
    QString Text() const;
};

enum class TSimScriptAction {
    NotAnswered, // the try is lost on its way: the ECU never hears it
    AnswerLate,  // the ECU answers it only once the releasing request has been heard
    CablePulled, // the cable is pulled as the try goes out: the ECU never hears it
    CutShort,    // the ECU does what is asked, but its answer breaks off after 5 bytes
    ShortData,   // the ECU answers in a whole frame, with only the first half of its data
};

struct TSimScriptStep {
    TSimRequestMatch Request;
    int Try = 1;
    TSimScriptAction Action = TSimScriptAction::NotAnswered;
    // AnswerLate: the answer goes out just before the ECU answers this try of this request.
    TSimRequestMatch ReleaseOn;
    int ReleaseTry = 1;

    QString Text() const;
};

// The steps, named after what they make happen.
namespace script {
TSimScriptStep NotAnswered(const TSimRequestMatch& request, int attempt = 1);
// The answer to `attempt` goes out late: after the ECU has heard `releaseOn`'s try
// `releaseTry` (a later try of the same request, or the request that follows it), just
// before that one's own answer.
TSimScriptStep AnsweredLate(const TSimRequestMatch& request, int attempt, const TSimRequestMatch& releaseOn,
                            int releaseTry = 1);
TSimScriptStep CablePulledAt(const TSimRequestMatch& request, int attempt = 1);
TSimScriptStep AnswerCutShort(const TSimRequestMatch& request, int attempt = 1);
// A whole, well-formed answer that carries half the data it should (a block cut short).
TSimScriptStep AnswerWithHalfItsData(const TSimRequestMatch& request, int attempt = 1);
} // namespace script

} // namespace ambrel::sim
