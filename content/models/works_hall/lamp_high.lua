return require "_lamp"(2.1)
