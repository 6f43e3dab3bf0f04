#pragma once
// The reader simulator's window: the demo plant's labels, one click (or Enter) scans one, and a
// field to scan any other code.

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;

namespace readersim {

class ReaderScanner;
struct DemoLabel;

class ReaderWindow : public QWidget
{
    Q_OBJECT
public:
    ReaderWindow(ReaderScanner &scanner, const QList<DemoLabel> &labels, const QString &port,
                 QWidget *parent = nullptr);

private:
    void scan(const QString &codigo);

    ReaderScanner &m_scanner;
    QListWidget *m_labels;
    QLineEdit *m_code;
    QLabel *m_last;
};

} // namespace readersim
