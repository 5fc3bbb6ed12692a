// SPDX-License-Identifier: MIT
//# allFunctionsCalledOnLoad
