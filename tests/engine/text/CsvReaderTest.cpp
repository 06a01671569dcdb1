/*
 * Parses one sheet held in memory and compares the rows whole, so the test pins cell contents,
 * cell counts and row order together.
 */
#include "engine/text/CsvReader.h"

#include <gtest/gtest.h>

using engine::CsvReader;
using Rows = std::vector<CsvReader::Row>;

TEST(CsvReaderTest, ReadsQuotedFieldsWithCommasDoubledQuotesAndLineBreaks)
{
    // The byte order mark stays out of the first cell, the blank line yields no row, and the last
    // row needs no line break.
    const auto rows = CsvReader::Parse("\xEF\xBB\xBFKey,English,French\r\n"
                                       "Plain,Hello,Bonjour\r\n"
                                       "Quoted,\"Well, \"\"hi\"\"\",\"Deux\r\nlignes\"\n"
                                       "Empty,,\n"
                                       "\n"
                                       "Last,\"\",end");
    EXPECT_EQ(rows, (Rows{{"Key", "English", "French"},
                          {"Plain", "Hello", "Bonjour"},
                          {"Quoted", "Well, \"hi\"", "Deux\r\nlignes"},
                          {"Empty", "", ""},
                          {"Last", "", "end"}}));
}
