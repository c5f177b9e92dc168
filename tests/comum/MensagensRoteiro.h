#pragma once
#include "platform/DialogoArquivo.h"
#include "platform/Mensagens.h"
#include "platform/Sistema.h"

#include <QStringList>

#include <deque>
#include <vector>

// Message boxes for tests: records every box and answers questions from a queue.
class MensagensRoteiro : public Mensagens {
public:
    struct Caixa {
        Icone icone;
        QString titulo;
        QString texto;
        bool pergunta;
        int padrao = Sim; // a question's button that Return presses
    };
    std::vector<Caixa> caixas;
    std::deque<int> respostas; // Sim, Nao or Cancelar; an empty queue answers Nao
    int beeps = 0;

    void Mostra(Icone icone, const QString& titulo, const QString& texto) override;
    int Pergunta(Icone icone, const QString& titulo, const QString& texto, int padrao = Sim) override;
    // From the same queue.
    int PerguntaCancelavel(Icone icone, const QString& titulo, const QString& texto, int padrao = Sim) override;
    void Beep() override { ++beeps; }
};

// The shell for tests: opens nothing, remembers what it was asked to open.
class SistemaRoteiro : public Sistema {
public:
    QStringList abertos;
    bool AbreDocumento(const QString& caminho) override;
};

// The open-file dialog for tests: records each opening and answers from a queue (empty: cancelled).
class DialogoArquivoRoteiro : public DialogoArquivo {
public:
    struct Abertura {
        QString titulo;
        QString filtro;
        QString inicial;
    };
    std::vector<Abertura> aberturas;
    std::deque<QString> respostas;

    QString Abre(const QString& titulo, const QString& inicial, const QString& filtro) override;
    // Recorded and answered as an opening.
    QString Salva(const QString& titulo, const QString& inicial, const QString& filtro) override;
};

// The instances installed for the running test.
MensagensRoteiro& Roteiro();
SistemaRoteiro& SistemaDoTeste();
DialogoArquivoRoteiro& DialogoDoTeste();

// The messages shown, questions aside (the thickness question comes back with the calculation).
QStringList Criticas();
