// The aid for colour-blind users: each drawn band carries the digit of its colour
// (black 0 to white 9) or, for the colours that have none, a letter (gold, silver,
// pink). One setting for every drawing of the program, off until the user turns
// it on, and remembered from one run to the next.
#pragma once

#include <QObject>
#include <QString>

namespace chromohm {

class BandLabels : public QObject {
    Q_OBJECT
public:
    // The one setting; read from the user's settings when first asked for.
    static BandLabels& instance();

    bool shown() const { return shown_; }
    // Turns the aid on or off, stores it and tells every drawing.
    void set_shown(bool shown);

    // What a band of this palette index (or bands::kPink) carries: "4", "G" (gold),
    // in the program's language; empty for anything else (no band, not picked).
    static QString label(int colour);

signals:
    void changed(bool shown);

private:
    BandLabels();
    bool shown_ = false;
};

} // namespace chromohm
