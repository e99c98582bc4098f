#pragma once

class QPlainTextEdit;
class QTextEdit;

namespace tonalmatic {

// Text copied out of `box` does not outlive the next touch of the box: a click, a press, a
// release, a mouse movement or a change of its text empties what this program put on the
// clipboard.
void clearClipboardOnTouch(QPlainTextEdit *box);
void clearClipboardOnTouch(QTextEdit *box);

// Empties the clipboard and the selection, each only while it holds what this program put there:
// what another program copied belongs to the user.
void clearWhatWeCopied();

} // namespace tonalmatic
