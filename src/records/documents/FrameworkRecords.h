#pragma once

/// Gives the factory the type name of every document that the framework knows. A game registers its own first.
void RegisterFrameworkRecords();
