#include "expression_evaluator.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

TEST(ExpressionEvaluator, Smoke) {
  AsmSymbolTable symbols;
  EXPECT_EQ(evaluate_expression("2+3*4", {symbols, 0, false}), 14);
}

}  // namespace
}  // namespace corvanta
