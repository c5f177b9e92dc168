#pragma once
#include <QtGlobal>

#include <memory>

// A platform service with one instance in use: the real one in the program, a stand-in in tests.
template <class T> class Servico {
public:
    virtual ~Servico() = default;

    static T& Atual()
    {
        Q_ASSERT_X(instancia(), "Servico::Atual", "nenhuma implementação instalada");
        return *instancia();
    }
    static void Instala(std::unique_ptr<T> servico) { instancia() = std::move(servico); }

private:
    static std::unique_ptr<T>& instancia()
    {
        static std::unique_ptr<T> s;
        return s;
    }
};
