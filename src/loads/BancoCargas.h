#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <vector>

namespace CamadaArquivos {
class Recusas;
}

// One table of the loads database "Cargas.mdb": descriptions and values in kgf/m², read whole,
// addressed by their position in the order the file keeps them.
class BancoCargas {
public:
    struct Registro {
        qint64 linha; // the file's own row number
        QString descricao;
        double valor;
    };
    struct Erro {
        int numero = 0;
        QString texto;
    };

    // The three tables, the only names that reach the file.
    static const QStringList& Tabelas();

    BancoCargas();
    ~BancoCargas();
    BancoCargas(const BancoCargas&) = delete;
    BancoCargas& operator=(const BancoCargas&) = delete;

    // Opens the table; a missing file or table is an error, the file is never created.
    Erro Abre(const QString& caminho, const QString& tabela);
    // Lets the file go: its connection is closed and removed (the records read stay).
    void Fecha();
    Erro Requery();
    int RecordCount() const { return int(registros.size()); }
    // The size the table declares for its descriptions ("TEXT(55)"); 0 when it declares none. The file's engine
    // stores longer texts all the same: the editor keeps to it.
    int TamanhoDescricao() const { return tamanhoDescricao; }
    const Registro& Item(int posicao) const { return registros.at(size_t(posicao)); }

    // A description as it is stored and compared: no blanks at either end, one plain blank between words,
    // upper case.
    static QString DescricaoGuardada(const QString& digitada);
    // The position of the record with this description as stored, letter case and accents alike; -1 for none.
    int ProcuraDescricao(const QString& descricao) const;
    Erro Adiciona(const QString& descricao, float valor);
    Erro Altera(int posicao, const QString& descricao, float valor);
    Erro Exclui(int posicao);

private:
    QSqlDatabase banco;
    QString conexao;
    QString tabela;
    std::vector<Registro> registros;
    int tamanhoDescricao = 0;
    // The engine's error; its text in the words of what the layer refused, or the system would not open, since the
    // refusals given began to be kept.
    Erro erroSql(const class QSqlError& e, const CamadaArquivos::Recusas* recusas = nullptr) const;
    // Prepares, binds and runs one statement; the engine's own error when any step fails.
    Erro executa(class QSqlQuery& q, const QString& sql, const QVariantList& valores = {}) const;
};
