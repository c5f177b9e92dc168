#pragma once
#include "platform/Servico.h"

#include <QString>

// Message boxes, questions and the beep. The Qt implementation shows real boxes;
// tests install a scripted one that records and answers.
class Mensagens : public Servico<Mensagens> {
public:
    enum class Icone { Nenhum, Critico, Informacao, Exclamacao, Pergunta };
    static constexpr int Sim = 6;
    static constexpr int Nao = 7;
    static constexpr int Cancelar = 2;

    // A box with the OK button only.
    virtual void Mostra(Icone icone, const QString& titulo, const QString& texto) = 0;
    // A box with Yes and No; answers Sim (6) or Nao (7). `padrao` is the button Return presses: Nao where Sim loses
    // what the engineer has.
    virtual int Pergunta(Icone icone, const QString& titulo, const QString& texto, int padrao = Sim) = 0;
    // A box with Yes, No and Cancel; answers Sim, Nao or Cancelar (closing the box cancels).
    virtual int PerguntaCancelavel(Icone icone, const QString& titulo, const QString& texto, int padrao = Sim) = 0;
    virtual void Beep() = 0;

    void Critica(const QString& titulo, const QString& texto) { Mostra(Icone::Critico, titulo, texto); }
    void Informacao(const QString& titulo, const QString& texto) { Mostra(Icone::Informacao, titulo, texto); }
    void Simples(const QString& titulo, const QString& texto) { Mostra(Icone::Nenhum, titulo, texto); }
    int SimNao(const QString& titulo, const QString& texto, int padrao = Sim)
    {
        return Pergunta(Icone::Pergunta, titulo, texto, padrao);
    }
};

// Whether a message shows the character by its code, since it shows as nothing or changes the text around it: a
// control character, a line or paragraph separator, a format character or one that text is to ignore
// (default-ignorable), on any plane.
bool PeloCodigo(char32_t c);
// The character's code as messages give it: "U+2028", "U+E0041".
QString Codigo(char32_t c);

// A text from outside (a file's value, a name) as a message quotes it: each character `PeloCodigo` shown by its
// code ("<U+0085>", "<U+E0041>"), at most a few hundred characters, a longer one cut with "…".
QString Trecho(const QString& texto, qsizetype maximo = 200);
// A path quoted the same way; a longer one loses its middle, so that its start and its file's name stay. A file's
// name too long for half the room loses its own middle, and keeps its start and its end.
QString TrechoDoCaminho(const QString& caminho, qsizetype maximo = 200);
