/*
 * Sends requests through CurlHttp, mostly to servers on the same machine, and checks the answer
 * its completion receives. Fetch turns the asynchronous call into a blocking one by polling until
 * that answer is there. Failures arrive as an error text in the response, not as exceptions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "hosts/native/CurlHttp.h"
#include "support/LoopbackServer.h"

namespace Halcyra {
namespace {

class CurlHttpTest : public testing::Test {
 protected:
  HttpResponse Fetch(const HttpRequest& request) {
    std::optional<HttpResponse> answer;
    http.Send(request, [&](const HttpResponse& response) { answer = response; });
    EXPECT_FALSE(answer) << "completions run only inside Poll";
    while (!answer) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      http.Poll();
    }
    return *answer;
  }

  LoopbackServer server;
  CurlHttp http;
};

TEST_F(CurlHttpTest, PostsAFormAndHandsBackAnyAnswer) {
  server.Answer(404, "not here");
  const HttpResponse response = Fetch({server.Address(), "a=1&b=2"});
  // A 404 is still an answer, so it is reported by its status and body and the error stays empty.
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.status, 404);
  EXPECT_EQ(response.body, "not here");
  EXPECT_THAT(server.Requests().at(0).head, testing::StartsWith("POST "));
  EXPECT_EQ(server.Requests().at(0).body, "a=1&b=2");
}

TEST_F(CurlHttpTest, WhatGivesNoHttpAnswerIsAnError) {
  // The server has been given no answer here, the second address is not HTTP, and the third is
  // empty.
  for (const std::string& url : {server.Address(), std::string("file:///etc/passwd"), std::string()}) {
    const HttpResponse response = Fetch({url});
    EXPECT_NE(response.error, "") << url;
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST_F(CurlHttpTest, ABodyLargerThanTheBoundIsAnErrorWhetherOrNotItsLengthIsAnnounced) {
  for (const bool announcesLength : {true, false}) {
    SCOPED_TRACE(announcesLength ? "announced" : "unannounced");
    // A body of exactly the limit must pass whole, and one byte more must fail with nothing of it
    // handed over. When no length is announced, the excess can only be noticed while the body
    // comes in.
    server.Answer(200, std::string(Http::kMaxBodyBytes, 'a'), announcesLength);
    EXPECT_EQ(Fetch({server.Address()}).body.size(), Http::kMaxBodyBytes);

    server.Answer(200, std::string(Http::kMaxBodyBytes + 1, 'a'), announcesLength);
    const HttpResponse response = Fetch({server.Address()});
    EXPECT_EQ(response.error, "the answer is larger than 1 MiB");
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(CurlHttpTest, AServerThatSaysNothingTimesOut) {
  const SilentServer silent;
  const auto start = std::chrono::steady_clock::now();
  const HttpResponse response = Fetch({.url = silent.Address(), .timeoutSeconds = 0.2f});
  EXPECT_THAT(response.error, testing::HasSubstr("Timeout"));
  // Five seconds are far more than the 0.2 asked for, which leaves slack for a slow machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(CurlHttpTest, ACompletionMayCancelOthersThatHaveFinishedToo) {
  int completions = 0;
  for (int request = 0; request < 3; ++request) {
    // The unknown scheme makes all three requests fail without a network, so one Poll finds them
    // finished together. The first completion then cancels the other two, whose completions must
    // not run any more.
    http.Send({"unknown://"}, [&](const HttpResponse&) {
      ++completions;
      http.CancelAll();
    });
  }
  http.Poll();
  // Fetching keeps polling for a while, so a cancelled completion that came late would still be
  // counted.
  Fetch({server.Address()});
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace Halcyra
