/*
 * Opens a listening loopback socket, publishes its address in Url and, if given an answer, sends
 * it from a background thread to the first client that connects. The destructor ends that thread
 * before it gives up the socket.
 */
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>

/// Gives one answer on the loopback interface. Without an answer it never reacts.
class OneAnswerServer {
public:
    explicit OneAnswerServer(const std::string& i_Answer = {})
    {
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(m_Socket, 1);
        // The port was left at 0, so the kernel picks a free one at bind; the number has to be
        // read back here before Url can name it.
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size);
        Url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
        if (!i_Answer.empty())
            m_Thread = std::jthread([this, i_Answer] { serve(i_Answer); });
    }

    ~OneAnswerServer()
    {
        // This wakes a thread still blocked in accept. Without it the join on the next line would
        // wait forever if no client ever came.
        shutdown(m_Socket, SHUT_RDWR);
        m_Thread = {};
        close(m_Socket);
    }

    std::string Url;

private:
    void serve(const std::string& i_Answer) const
    {
        const int client = accept(m_Socket, nullptr, nullptr);
        char request[1024];
        recv(client, request, sizeof request, 0);
        send(client, i_Answer.data(), i_Answer.size(), MSG_NOSIGNAL);
        close(client);
    }

    int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
    std::jthread m_Thread;
};
