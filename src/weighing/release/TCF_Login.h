#pragma once
// The designed layout of the release login: a picture, the user and password boxes, and the
// second database session that proves the typed password.

#include "forms/TFilter5.h"
#include "weighing/release/ReleaseAuthorisation.h"

class QLabel;
class QLineEdit;

namespace db {
class Database;
}

namespace weighing {

class TCF_Login : public forms::TFilter5
{
    Q_OBJECT
public:
    // main: the module's connection, whose server the second session goes to.
    explicit TCF_Login(db::Database &main, QWidget *parent = nullptr);

    QLabel *Image1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLineEdit *Edit1; // user
    QLineEdit *Edit2; // password, shown as "*"
    // The second session; it stays open after a release until the dialog is released.
    ReleaseAuthorisation Database_Login;

protected:
    db::Database &m_main;
};

} // namespace weighing
