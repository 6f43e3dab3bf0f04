#pragma once
// A database of a benchmark's own, cloned from the template named by ERP_TEMPLATE (bench/run
// loads it), filled by the benchmark's script and dropped at exit.

#include "db/Database.h"

#include <QString>
#include <unistd.h>

class BenchDatabase
{
public:
    BenchDatabase(const QString &prefix, const QString &fillScript)
    {
        name = QStringLiteral("%1_%2").arg(prefix).arg(getpid());
        admin(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2")
                  .arg(name, qEnvironmentVariable("ERP_TEMPLATE", QStringLiteral("erp_template"))));
        db.setParams({QStringLiteral("DATABASE NAME=") + name});
        db.open();
        db.executeScript(fillScript);
    }
    ~BenchDatabase()
    {
        db.close();
        admin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    }
    BenchDatabase(const BenchDatabase &) = delete;
    BenchDatabase &operator=(const BenchDatabase &) = delete;

    QString name;
    db::Database db;

private:
    static void admin(const QString &sql)
    {
        db::Database maintenance;
        maintenance.setParams({QStringLiteral("DATABASE NAME=postgres")});
        maintenance.open();
        maintenance.executeScript(sql);
    }
};
