#pragma once
// The scale simulator's window: type a weight, tick "stable", choose how frames are sent, and
// see the frame the scale sends now.

#include "scale-sim-window/ScaleWindowModel.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;

namespace scalesim {

class ScaleServer;

class ScaleWindow : public QWidget
{
    Q_OBJECT
public:
    ScaleWindow(ScaleServer &server, const QString &ports, QWidget *parent = nullptr);

private:
    void applyWeight();
    void applyMode();
    // "Lift piece": plays the lift's steps one after another, then leaves the scale at zero.
    void liftPiece();
    // The model to the scale and to the widgets.
    void publish();

    ScaleServer &m_server;
    ScaleWindowModel m_model;
    QLineEdit *m_weight;
    QCheckBox *m_stable;
    QComboBox *m_mode;
    QSpinBox *m_command;
    QLabel *m_frame;
    QLabel *m_message;
    QPushButton *m_lift;
    QTimer *m_steps;
    QList<ScaleStep> m_pending; // the lift's steps still to show
};

} // namespace scalesim
