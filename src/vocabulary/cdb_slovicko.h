// The storage object of words: turns a word collection's filter and sort into a query, fills the collection,
// and saves words with their notes, sentences, forms, answers and memory values. One instance, made at
// start-up with the database connection.
#pragma once

class CDB_Slovicko {};
