return require "_lamp"(0.55)
