#pragma once

#include "controls/FittedText.h"
#include "controls/Look.h"
#include "controls/Twips.h"

#include <QLabel>

constexpr Qt::Alignment Centred = Qt::AlignHCenter | Qt::AlignTop;

/// A transparent label that shows its text literally and fits it into its place.
class Label : public QLabel {
    Q_OBJECT

public:
    Label(QWidget* parent, const ControlDesign& design, const QFont& font = GameFont(),
          Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

    /// The text as it is painted.
    FittedText Fitted() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
