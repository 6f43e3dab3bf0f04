#include "devices/RfidTags.h"

#include "db/Query.h"
#include "shared/SharedRoutines.h"

namespace devices {

void liberarTagRfid(db::Database &db, const QString &tag, double codigoEmpresa)
{
    db::Query busca(db, QStringList{QStringLiteral("SELECT t.*"),
                                    QStringLiteral("FROM kolva_pcp.tag_rfid t"),
                                    QStringLiteral("WHERE t.rfid = :TagAtual"),
                                    QStringLiteral("AND t.codigo_empresa = :codigo_empresa")});
    busca.setParam(QStringLiteral("TagAtual"), tag);
    busca.setParam(QStringLiteral("codigo_empresa"), codigoEmpresa);
    busca.open();
    if (busca.isEmpty()) {
        cadastrarTagRfid(db, tag, codigoEmpresa);
        busca.open(); // the new row is found now
    }
    db::Query libera(db, QStringList{QStringLiteral("UPDATE kolva_pcp.tag_rfid"),
                                     QStringLiteral("SET id_registro_abate = null,"),
                                     QStringLiteral("    banda = null,"),
                                     QStringLiteral("    id_carcaca_pesagem = null,"),
                                     QStringLiteral("    id_lote_entrada = null"),
                                     QStringLiteral("WHERE id_tag_rfid = :id_tag")});
    libera.setParam(QStringLiteral("id_tag"),
                    busca.field(QStringLiteral("ID_TAG_RFID")).asInteger());
    libera.execSql();
}

void cadastrarTagRfid(db::Database &db, const QString &tag, double codigoEmpresa)
{
    const qint64 chave =
        qint64(shared::ProximoSequencial(db, QStringLiteral("kolva_pcp.sq_tag_rfid")));
    db::Query insere(
        db,
        QStringList{QStringLiteral("INSERT INTO kolva_pcp.tag_rfid"),
                    QStringLiteral("  (id_tag_rfid, codigo_empresa, rfid, identificacao,"),
                    QStringLiteral("   usuario, data_operacao)"),
                    QStringLiteral("VALUES (:id_tag_rfid, :codigo_empresa, :rfid,"),
                    QStringLiteral("   :identificacao, current_user, clock_timestamp()::date)")});
    insere.setParam(QStringLiteral("id_tag_rfid"), chave);
    insere.setParam(QStringLiteral("codigo_empresa"), codigoEmpresa);
    insere.setParam(QStringLiteral("rfid"), tag);
    insere.setParam(QStringLiteral("identificacao"),
                    QStringLiteral("TAG") + QString::number(chave));
    insere.execSql();
}

} // namespace devices
