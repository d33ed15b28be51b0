/*
 * Brackets a run of draws with GL queries and reads their totals at the end. Start settles how
 * many queries the driver supports, and Stop ends and reads just those.
 */
#include "host/gpu/gl/gl_draw_counter.h"

namespace Host {
namespace {

/// In the order of DrawCost's counts after the draws; the pipeline statistics come last.
constexpr std::array<GLenum, 3> kTargets = {GL_PRIMITIVES_GENERATED, GL_VERTEX_SHADER_INVOCATIONS_ARB,
                                            GL_FRAGMENT_SHADER_INVOCATIONS_ARB};

size_t UsableQueries() {
  return epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query") ? kTargets.size() : 1;
}

}  // namespace

GlDrawCounter::GlDrawCounter() { glGenQueries(kQueryCount, queries_.data()); }

GlDrawCounter::~GlDrawCounter() { glDeleteQueries(kQueryCount, queries_.data()); }

void GlDrawCounter::Start() {
  // GL allows one active query per target, so a second Start must not begin them again.
  if (counting_) return;
  activeQueries_ = UsableQueries();
  for (size_t i = 0; i < activeQueries_; ++i) glBeginQuery(kTargets[i], queries_[i]);
  draws_ = 0;
  counting_ = true;
}

DrawCost GlDrawCounter::Stop() {
  if (!counting_) return {};
  counting_ = false;
  std::array<GLuint64, kQueryCount> results{};
  for (size_t i = 0; i < activeQueries_; ++i) glEndQuery(kTargets[i]);
  // Reading waits for the GPU, so the queries are all ended beforehand.
  for (size_t i = 0; i < activeQueries_; ++i)
    glGetQueryObjectui64v(queries_[i], GL_QUERY_RESULT, &results[i]);
  // With only the first query in use, vertices and fragments stay 0.
  return {.draws = draws_, .primitives = results[0], .vertices = results[1], .fragments = results[2]};
}

}  // namespace Host
